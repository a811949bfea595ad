#include "setupfile/setup_codec.h"

#include <cstring>
#include <optional>

#include "common/latin1.h"
#include "common/number_text.h"
#include "setupfile/byte_codecs.h"
#include "setupfile/file_layout.h"

namespace gridvane {

Expected<int, SetupError> CommentLength(std::string_view fixedPart) {
  if (fixedPart.size() < static_cast<std::size_t>(kFixedPartSize)) {
    return Unexpected{SetupError{"File shorter than 144 bytes"}};
  }
  const double n = FourBytesAt(fixedPart.data() + kCommentLengthOffset);
  if (n < 0 || n > kMaxCommentLength) return Unexpected{SetupError{"Comment length outside 0 to 32767"}};
  return static_cast<int>(n);
}

namespace {

// Fills the content from the bytes of a whole setup whose comment length is n.
void ReadContent(std::string_view bytes, int n, SetupContent& content) {
  // Every offset of the layout lies inside the fixed part.
  ForEachSlot([&](auto slot) {
    constexpr FieldSlot s = decltype(slot)::value;
    const char* stored = bytes.data() + s.offset;
    content.values[s.field] = s.width == 4 ? FourBytesAt(stored) : TwoBytesAt(stored);
    return true;
  });
  content.nameField.assign(bytes.substr(kNameOffset, kNameLength));

  // Each stored carriage return becomes CR LF.
  AppendLatin1AsUtf8WideningCr(content.comment, bytes.substr(kCommentOffset, static_cast<std::size_t>(n)));
}

}  // namespace

Expected<SetupContent, SetupError> DecodeSetup(std::string_view bytes) {
  auto n = CommentLength(bytes);
  if (n && bytes.size() < static_cast<std::size_t>(kFixedPartSize + *n)) {
    n = Unexpected{SetupError{"File shorter than its comment length"}};
  }
  // The content is made in place and the result returned by name, so that
  // it is never moved.
  using Result = Expected<SetupContent, SetupError>;
  Result result = n ? Result(std::in_place) : Result(Unexpected{n.error()});
  if (result) ReadContent(bytes, *n, *result);
  return result;
}

Expected<std::string, SetupError> EncodeSetup(const std::array<std::string, kFieldCount>& fieldTexts,
                                              std::string_view comment, std::string_view nameField) {
  std::array<double, kFieldCount> values;
  for (int i = 0; i < kFieldCount; ++i) {
    values[static_cast<std::size_t>(i)] = NumberReading(fieldTexts[static_cast<std::size_t>(i)]);
  }
  return EncodeSetup(values, comment, nameField);
}

namespace {

// Writes the 144 + n bytes into `out` (empty on entry); on a failure returns
// it, `out` holding whatever was written so far.
std::optional<SetupError> WriteSetup(const std::array<double, kFieldCount>& values, std::string_view comment,
                                     std::string_view nameField, std::string& out) {
  // The fixed part is made on the stack and copied out whole: filling the
  // string with zeros first and writing into it costs more than the copy.
  char fixedPart[kFixedPartSize] = {};  // zeros: the name field's padding and the zero block
  std::memcpy(fixedPart + kHeaderOffset, kHeader, sizeof kHeader);
  // The usual setup holds only integers that the writers store as they
  // are; any other value sends all of them the long way, which gives the
  // same bytes for those and fails where the writers fail, in file order.
  const bool written = ForEachSlot([&](auto slot) {
    constexpr FieldSlot s = decltype(slot)::value;
    return PutIntegerBytes<s.width>(values[s.field], fixedPart + s.offset);
  });
  if (!written) {
    for (const FieldSlot& slot : kFileLayout) {
      auto failure = PutBytes(values[static_cast<std::size_t>(slot.field)], slot.width, fixedPart + slot.offset);
      if (failure) return SetupError{Describe(*failure)};
    }
  }
  const std::string_view name = nameField.substr(0, kNameLength);
  std::memcpy(fixedPart + kNameOffset, name.data(), name.size());
  // A character's Latin-1 byte is never longer than its UTF-8, so the
  // comment fits in what is reserved here.
  out.reserve(kFixedPartSize + comment.size());
  out.append(fixedPart, kFixedPartSize);

  // A text counts at most as many characters as it has bytes, so only a
  // longer one needs counting.
  if (comment.size() > static_cast<std::size_t>(kMaxCommentLength) &&
      Utf8CharacterCount(comment) > static_cast<std::size_t>(kMaxCommentLength)) {
    return SetupError{"Comment longer than 32767 characters"};
  }
  // Line feeds are dropped; the appends stay within the reservation.
  if (!AppendUtf8AsLatin1DroppingLf(out, comment)) {
    return SetupError{"Comment holds a character that a setup file cannot store"};
  }
  const auto n = static_cast<double>(out.size() - kFixedPartSize);
  if (auto failure = PutBytes(n, 4, out.data() + kCommentLengthOffset)) {
    return SetupError{Describe(*failure)};  // not reached: n is at most 32767
  }
  return std::nullopt;
}

}  // namespace

Expected<std::string, SetupError> EncodeSetup(const std::array<double, kFieldCount>& values,
                                              std::string_view comment, std::string_view nameField) {
  // Written in place in the result, which is returned by name, so that the
  // bytes are never moved.
  Expected<std::string, SetupError> result(std::in_place);
  if (auto failure = WriteSetup(values, comment, nameField, *result)) result = Unexpected{std::move(*failure)};
  return result;
}

}  // namespace gridvane
