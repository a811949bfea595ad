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
  const double n = *FourByteHex2Dec(fixedPart.substr(kCommentLengthOffset));
  if (n < 0 || n > kMaxCommentLength) return Unexpected{SetupError{"Comment length outside 0 to 32767"}};
  return static_cast<int>(n);
}

Expected<SetupContent, SetupError> DecodeSetup(std::string_view bytes) {
  const auto n = CommentLength(bytes);
  if (!n) return Unexpected{n.error()};
  if (bytes.size() < static_cast<std::size_t>(kFixedPartSize + *n)) {
    return Unexpected{SetupError{"File shorter than its comment length"}};
  }
  SetupContent content;
  // Every slot lies inside the fixed part, so no reader can fail.
  for (const FieldSlot& slot : kFileLayout) {
    const std::string_view stored = bytes.substr(static_cast<std::size_t>(slot.offset));
    content.values[static_cast<std::size_t>(slot.field)] =
        SlotWidth(slot) == 4 ? *FourByteHex2Dec(stored) : *TwoByteHex2Dec(stored);
  }
  content.nameField.assign(bytes.substr(kNameOffset, kNameLength));
  // Each stored carriage return becomes CR LF.
  AppendLatin1AsUtf8WideningCr(content.comment, bytes.substr(kCommentOffset, static_cast<std::size_t>(*n)));
  return content;
}

Expected<std::string, SetupError> EncodeSetup(const std::array<std::string, kFieldCount>& fieldTexts,
                                              std::string_view comment, std::string_view nameField) {
  std::array<double, kFieldCount> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = NumberReading(fieldTexts[i]);
  return EncodeSetup(values, comment, nameField);
}

Expected<std::string, SetupError> EncodeSetup(const std::array<double, kFieldCount>& values,
                                              std::string_view comment, std::string_view nameField) {
  // Zeros: the name field's padding and the zero block. A character's Latin-1
  // byte is never longer than its UTF-8, so the comment fits the reservation.
  std::string out;
  out.reserve(kFixedPartSize + comment.size());
  out.assign(kFixedPartSize, '\0');
  out.replace(kHeaderOffset, sizeof kHeader, kHeader, sizeof kHeader);
  // The writers fail in file order, the first failure is the one reported.
  for (const FieldSlot& slot : kFileLayout) {
    const double value = values[static_cast<std::size_t>(slot.field)];
    const auto stored = SlotWidth(slot) == 4 ? FourByteDec2Hex(value) : TwoByteDec2Hex(value);
    if (!stored) return Unexpected{SetupError{Describe(stored.error())}};
    out.replace(static_cast<std::size_t>(slot.offset), stored->size(), *stored);
  }
  const std::string_view name = nameField.substr(0, kNameLength);
  out.replace(kNameOffset, name.size(), name);

  if (Utf8CharacterCount(comment) > static_cast<std::size_t>(kMaxCommentLength)) {
    return Unexpected{SetupError{"Comment longer than 32767 characters"}};
  }
  // Line feeds are dropped.
  if (!AppendUtf8AsLatin1DroppingLf(out, comment)) {
    return Unexpected{SetupError{"Comment holds a character that a setup file cannot store"}};
  }
  const auto length = FourByteDec2Hex(static_cast<double>(out.size() - kFixedPartSize));
  if (!length) return Unexpected{SetupError{Describe(length.error())}};  // not reached: at most 32767
  out.replace(kCommentLengthOffset, length->size(), *length);
  return out;
}

}  // namespace gridvane
