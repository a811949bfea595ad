#include "setupfile/save_path.h"

#include "common/latin1.h"
#include "common/text_case.h"
#include "setupfile/file_layout.h"

namespace gridvane {

Expected<std::string, FileError> SaveNameField(std::string_view path) {
  // Counted in characters, so that a name with accents fits as it looks.
  const std::u32string characters = PathCharacters(path);
  std::u32string tail = characters.size() > 13 ? characters.substr(characters.size() - 13) : characters;
  for (char32_t& c : tail) c = Latin1Upper(c);
  // Characters 10 to 12 of the tail: a tail shorter than 12 never passes.
  if (tail.size() < 12 || tail.compare(9, 3, U".ST") != 0) {
    return Unexpected{FileError{FileErrorKind::ExtensionRefused, ""}};
  }
  const std::size_t separator = tail.find_first_of(U"\\/");
  if (separator == std::string::npos) {
    return Unexpected{FileError{FileErrorKind::NameRefused, ""}};
  }
  // The last 13 - p characters, p being the separator's 1-based position:
  // for a full 13-character tail, everything after the separator.
  const std::size_t keep = 13 - (separator + 1);
  const std::u32string kept = keep < tail.size() ? tail.substr(tail.size() - keep) : tail;
  // The name field holds bytes: a character up to 255 is its Latin-1 byte,
  // one beyond that (which the game could not show) a "?".
  std::string name;
  for (char32_t c : kept) name.push_back(c <= 0xFF ? static_cast<char>(static_cast<unsigned char>(c)) : '?');
  // A longer name runs into the zero block, which is written over it.
  name.resize(kNameLength, '\0');
  return name;
}

}  // namespace gridvane
