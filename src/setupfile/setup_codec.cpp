#include "setupfile/setup_codec.h"

#include "common/latin1.h"
#include "common/number_text.h"
#include "setupfile/byte_codecs.h"
#include "setupfile/file_layout.h"

namespace gridvane {

Expected<int, SetupError> CommentLength(std::string_view fixedPart) {
  if (fixedPart.size() < static_cast<std::size_t>(kFixedPartSize)) {
    return Unexpected{SetupError{"File shorter than 144 bytes"}};
  }
  const double n = FourByteHex2Dec(fixedPart.substr(kCommentLengthOffset)).value();
  if (n < 0 || n > kMaxCommentLength) return Unexpected{SetupError{"Comment length outside 0 to 32767"}};
  return static_cast<int>(n);
}

Expected<SetupContent, SetupError> DecodeSetup(std::string_view bytes) {
  auto n = CommentLength(bytes);
  if (!n) return Unexpected{n.error()};
  if (bytes.size() < static_cast<std::size_t>(kFixedPartSize + *n)) {
    return Unexpected{SetupError{"File shorter than its comment length"}};
  }
  SetupContent content;
  for (const FieldSlot& slot : kFileLayout) {
    const std::string_view stored = bytes.substr(static_cast<std::size_t>(slot.offset));
    content.values[static_cast<std::size_t>(slot.field)] =
        slot.width == 4 ? FourByteHex2Dec(stored).value() : TwoByteHex2Dec(stored).value();
  }
  content.nameField.assign(bytes.substr(kNameOffset, kNameLength));

  std::string comment;
  comment.reserve(static_cast<std::size_t>(*n) + 16);
  for (char c : bytes.substr(kCommentOffset, static_cast<std::size_t>(*n))) {
    comment.push_back(c);
    if (c == '\r') comment.push_back('\n');
  }
  content.comment = Latin1ToUtf8(comment);
  return content;
}

Expected<std::string, SetupError> EncodeSetup(const std::array<std::string, kFieldCount>& fieldTexts,
                                              std::string_view comment, std::string_view nameField) {
  std::string out(kFixedPartSize, '\0');
  out.replace(kHeaderOffset, 4, kHeader, 4);
  for (const FieldSlot& slot : kFileLayout) {
    const double value = NumberReading(fieldTexts[static_cast<std::size_t>(slot.field)]);
    auto bytes = slot.width == 4 ? FourByteDec2Hex(value) : TwoByteDec2Hex(value);
    if (!bytes) return Unexpected{SetupError{Describe(bytes.error())}};
    out.replace(static_cast<std::size_t>(slot.offset), bytes->size(), *bytes);
  }
  const std::string_view name = nameField.substr(0, kNameLength);
  out.replace(kNameOffset, name.size(), name);  // the rest stays zero, as does the zero block

  if (Utf8CharacterCount(comment) > static_cast<std::size_t>(kMaxCommentLength)) {
    return Unexpected{SetupError{"Comment longer than 32767 characters"}};
  }
  auto commentBytes = Utf8ToLatin1(comment);
  if (!commentBytes) return Unexpected{SetupError{"Comment holds a character that a setup file cannot store"}};
  std::erase(*commentBytes, '\n');
  const auto length = FourByteDec2Hex(static_cast<double>(commentBytes->size())).value();
  out.replace(kCommentLengthOffset, 4, length);
  out += *commentBytes;
  return out;
}

}  // namespace gridvane
