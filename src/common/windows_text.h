#pragma once
// UTF-8 (the program's text) and UTF-16 (the Windows calls' text), the one
// conversion between them. Windows only.

#include <string>
#include <string_view>

namespace gridvane {

// Invalid UTF-8 becomes U+FFFD, which names no existing file.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace gridvane
