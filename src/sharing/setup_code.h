#pragma once
// A setup as one line of text, a setup code, for a chat message or a
// gridvane: link, and the way back to the file's bytes.
//
// A code is "GV", its version ("1"), then letters and digits only
// (common/base62.h): nothing a chat program turns into formatting (no "_",
// "-", "*" or "~"), nothing a URL escapes, one word a double click selects.
// The digits carry, in order:
//   - the length of what follows, before the check (a LEB128 number), so
//     that a code cut short is told from a damaged one;
//   - one byte: 0 when the 33 values follow as the file stores them (file
//     order, 124 bytes), 1 when they follow as differences from a new
//     window's values (33 bits, one per parameter in file order, set for
//     each that differs, then each difference zigzag LEB128); the code
//     takes whichever is shorter, so that a setup with no comment takes at
//     most 196 characters, one near the defaults far fewer;
//   - the name field: how many bytes up to its last non-zero one (0 to 8),
//     then those bytes;
//   - the comment's length (LEB128) and its bytes, Latin-1 as the file
//     holds them, carriage returns for line ends;
//   - a CRC-32 of everything before it from the version on (common/crc32.h),
//     4 bytes little-endian: it refuses any one character changed, and a
//     random change but once in four billion.
// What the reader does not read (the header, the zero block, bytes past the
// comment) is not carried: a code gives back the bytes a save writes.
// Every setup has exactly one code: a reader refuses any other spelling, so
// that a code read and written again is the same code.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/setup_content.h"

namespace gridvane {

inline constexpr std::string_view kSetupCodeMark = "GV";
inline constexpr char kSetupCodeVersion = '1';

// The code of a setup's 144 + n bytes (a file's first bytes, with a comment
// length of 0 to 32767 and that many comment bytes after them).
std::string SetupCode(std::string_view setupBytes);

// The code of the setup a save of `setup` writes, or of `stored` (its
// file's 144 + n bytes, which keep a comment's lone line feeds) when given;
// "" for a setup no save could write (a decoded setup always can).
std::string SetupCodeOf(const SetupContent& setup, std::string_view stored = {});

// Why a text gives no setup.
enum class CodeFault {
  None,            // no code in the text
  Cut,             // fewer characters than the code says it has
  Damaged,         // a character changed, added or lost: the check or the content disagrees
  UnknownVersion,  // a version this program does not read
  TooLong,         // longer than the longest setup's code
};

struct CodeRefusal {
  CodeFault fault = CodeFault::None;
  std::size_t had = 0;     // Cut: the characters there
  std::size_t needed = 0;  // Cut: the characters the code says it has
  char version = 0;        // UnknownVersion: the version character
};

// The characters of the longest setup's code: a 32,767-byte comment and
// values that take the most room. Longer text is refused unread.
std::size_t MostSetupCodeCharacters();

// The 144 + n bytes of the setup `code` (exactly one code, "GV1...") holds,
// with the header and zero block a save writes; or why it holds none.
Expected<std::string, CodeRefusal> ReadSetupCode(std::string_view code);

// The code in `text` (a chat message, a file, a link): the last word that
// begins "GV" and a digit and has at least 12 letters and digits, a word
// being a run of letters and digits; the chat text ends with its code, so a
// comment quoting another code comes before it. Nothing when there is none.
std::optional<std::string_view> FindSetupCode(std::string_view text);

// ReadSetupCode of FindSetupCode's code; CodeFault::None when there is none.
Expected<std::string, CodeRefusal> ReadSetupCodeIn(std::string_view text);

}  // namespace gridvane
