// Feeds arbitrary bytes to the setup reader. A read either fails or gives a
// setup; which one is decided here from the bytes alone. A setup that was
// read is written back to memory and must give the same 144 + n bytes, but
// for what a save always rewrites: the header, the zero block, and the line
// feeds that the comment loses on its way through the comments box.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"

namespace {

using namespace gridvane;

#define CHECK(condition)                                                    \
  do {                                                                      \
    if (!(condition)) {                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                             \
      std::abort();                                                         \
    }                                                                       \
  } while (false)

std::int32_t StoredInt32(std::string_view bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

bool SameSetup(const SetupContent& a, const SetupContent& b) {
  return a.values == b.values && a.comment == b.comment && a.nameField == b.nameField;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = DecodeSetup(bytes);

  // Readable exactly when the fixed part is there, its comment length lies
  // within 0 to 32767, and the comment is all there.
  const bool hasFixedPart = size >= kFixedPartSize;
  const std::int32_t n = hasFixedPart ? StoredInt32(bytes, kCommentLengthOffset) : -1;
  const bool readable = hasFixedPart && n >= 0 && n <= kMaxCommentLength &&
                        size >= static_cast<std::size_t>(kFixedPartSize + n);
  CHECK(read.has_value() == readable);
  if (!read) {
    CHECK(!read.error().description.empty());
    return 0;
  }
  const std::size_t used = static_cast<std::size_t>(kFixedPartSize + n);

  // Nothing past 144 + n is read.
  const auto readUsed = DecodeSetup(bytes.substr(0, used));
  CHECK(readUsed.has_value());
  CHECK(SameSetup(*read, *readUsed));

  // Every value is a whole number of its field's storage form.
  for (const FieldSlot& slot : kFileLayout) {
    const double v = read->values[static_cast<std::size_t>(slot.field)];
    CHECK(v == static_cast<double>(static_cast<std::int64_t>(v)));
    if (SlotWidth(slot) == 4) CHECK(v >= -2147483648.0 && v <= 2147483647.0);
    else CHECK(v >= 0 && v <= 65535);
  }

  // Write the setup back the way the window would hold it: the Number text
  // of every value, the comment as read, the name field as read.
  std::array<std::string, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) {
    texts[static_cast<std::size_t>(i)] = NumberText(read->values[static_cast<std::size_t>(i)]);
  }
  const auto written = EncodeSetup(texts, read->comment, read->nameField);

  const std::string_view storedComment = bytes.substr(kCommentOffset, static_cast<std::size_t>(n));
  std::size_t carriageReturns = 0;
  std::string commentWithoutLineFeeds;
  for (char c : storedComment) {
    if (c == '\r') ++carriageReturns;
    if (c != '\n') commentWithoutLineFeeds.push_back(c);
  }
  // Each stored carriage return comes into the box as two characters, and
  // a save counts them before it drops the line feeds.
  if (static_cast<std::size_t>(n) + carriageReturns > static_cast<std::size_t>(kMaxCommentLength)) {
    CHECK(!written.has_value());
    return 0;
  }
  CHECK(written.has_value());

  std::string expected(bytes.substr(0, kFixedPartSize));
  expected.replace(kHeaderOffset, 4, kHeader, 4);
  expected.replace(kZeroBlockOffset, 4, std::string(4, '\0'));
  const auto length = static_cast<std::uint32_t>(commentWithoutLineFeeds.size());
  for (int i = 0; i < 4; ++i) {
    expected[static_cast<std::size_t>(kCommentLengthOffset + i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
  }
  expected += commentWithoutLineFeeds;
  CHECK(*written == expected);

  // And the written bytes read back as the same values.
  const auto reread = DecodeSetup(*written);
  CHECK(reread.has_value());
  CHECK(reread->values == read->values);
  CHECK(reread->nameField == read->nameField);
  return 0;
}
