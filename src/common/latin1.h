#pragma once
// The one place where window text (UTF-8) and file bytes meet: character
// codes 0 to 255 are bytes of the same value in both directions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gridvane {

// UTF-8 text of the characters whose codes are the given bytes.
std::string Latin1ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendLatin1AsUtf8(std::string& out, std::string_view bytes);
// The same with a line feed after every carriage return: a setup file ends
// a comment's lines with a lone CR, the window with CR LF.
void AppendLatin1AsUtf8WideningCr(std::string& out, std::string_view bytes);

// The bytes of a UTF-8 text whose characters are all 0 to 255; nothing when
// a character lies above 255 or the text is not valid UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view text);
// The same, appended to `out`; false on such a text, when `out` may hold
// the bytes of the characters before the one refused.
bool AppendUtf8AsLatin1(std::string& out, std::string_view text);
// The same with every line feed left out: the way back from the window's
// CR LF to the file's CR.
bool AppendUtf8AsLatin1DroppingLf(std::string& out, std::string_view text);

// Number of characters of a UTF-8 text as the window counts them (UTF-16
// units); an invalid byte counts as one character.
std::size_t Utf8CharacterCount(std::string_view text);

// The characters of a file path as a person reads them: UTF-8 sequences
// decoded, and any byte that is not part of one taken as the Latin-1
// character of its value (an older, non-UTF-8 file name).
std::u32string PathCharacters(std::string_view path);

}  // namespace gridvane
