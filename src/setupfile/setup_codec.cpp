#include "setupfile/setup_codec.h"

#include <cstring>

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

  // Each stored carriage return becomes CR LF; a byte takes at most two
  // bytes of UTF-8, so one reservation holds the whole comment.
  std::string_view stored = bytes.substr(kCommentOffset, static_cast<std::size_t>(n));
  std::string& comment = content.comment;
  comment.reserve(2 * stored.size());
  for (;;) {
    const std::size_t cr = stored.find('\r');
    AppendLatin1AsUtf8(comment, stored.substr(0, cr));
    if (cr == std::string_view::npos) break;
    comment.append("\r\n");
    stored.remove_prefix(cr + 1);
  }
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

Expected<std::string, SetupError> EncodeSetup(const std::array<double, kFieldCount>& values,
                                              std::string_view comment, std::string_view nameField) {
  // A character's Latin-1 byte is never longer than its UTF-8, so the
  // comment fits in what is reserved here.
  std::string out;
  out.reserve(kFixedPartSize + comment.size());
  out.resize(kFixedPartSize);  // zeros: the name field's padding and the zero block
  std::memcpy(out.data() + kHeaderOffset, kHeader, sizeof kHeader);
  // The usual setup holds only integers that the writers store as they
  // are; any other value sends all of them the long way, which gives the
  // same bytes for those and fails where the writers fail, in file order.
  const bool written = ForEachSlot([&](auto slot) {
    constexpr FieldSlot s = decltype(slot)::value;
    return PutIntegerBytes<s.width>(values[s.field], out.data() + s.offset);
  });
  if (!written) {
    for (const FieldSlot& slot : kFileLayout) {
      auto failure = PutBytes(values[static_cast<std::size_t>(slot.field)], slot.width, out.data() + slot.offset);
      if (failure) return Unexpected{SetupError{Describe(*failure)}};
    }
  }
  const std::string_view name = nameField.substr(0, kNameLength);
  out.replace(kNameOffset, name.size(), name);

  // A text counts at most as many characters as it has bytes, so only a
  // longer one needs counting.
  if (comment.size() > static_cast<std::size_t>(kMaxCommentLength) &&
      Utf8CharacterCount(comment) > static_cast<std::size_t>(kMaxCommentLength)) {
    return Unexpected{SetupError{"Comment longer than 32767 characters"}};
  }
  // Line feeds are dropped. In UTF-8 a line feed is always a character of
  // its own, so converting the pieces between them converts the whole.
  for (;;) {
    const std::size_t lf = comment.find('\n');
    if (!AppendUtf8AsLatin1(out, comment.substr(0, lf))) {
      return Unexpected{SetupError{"Comment holds a character that a setup file cannot store"}};
    }
    if (lf == std::string_view::npos) break;
    comment.remove_prefix(lf + 1);
  }
  const auto n = static_cast<double>(out.size() - kFixedPartSize);
  if (auto failure = PutBytes(n, 4, out.data() + kCommentLengthOffset)) {
    return Unexpected{SetupError{Describe(*failure)}};  // not reached: n is at most 32767
  }
  return out;
}

}  // namespace gridvane
