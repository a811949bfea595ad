#pragma once
// Bytes as letters and digits only (0-9, A-Z, a-z), so that the text
// survives chat programs, URLs and file names whole: no character that a
// chat turns into formatting, a URL escapes or a double click stops at.
// Each 8 bytes, read as one big-endian number, become 11 digits (62^11 is
// above 2^64); a last, shorter group of k bytes becomes the fewest digits
// that hold any k bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// The digits of `bytes`.
std::string Base62Encode(std::string_view bytes);

// The bytes of digits Base62Encode gave; nothing for any other text (a
// character that is no digit, a last group of a length no byte count
// gives, a group whose number is too large for its bytes).
std::optional<std::string> Base62Decode(std::string_view digits);

// How many digits Base62Encode gives for `bytes` bytes.
std::size_t Base62Length(std::size_t bytes);

// Whether `c` is one of the 62 digits.
constexpr bool IsBase62Digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace gridvane
