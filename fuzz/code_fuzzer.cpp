// Feeds arbitrary text to the setup code reader, as a paste, a dropped text,
// a gridvane: link and `gridvane-cli import` read a stranger's message: the
// search finds a code or none, the reader refuses it or gives a setup, and
// every code it accepts is the one code of that setup, so it exports back
// to the same code. The input's own bytes, taken as a setup, make a code
// that reads back to them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"
#include "sharing/setup_code.h"

namespace {

using namespace gridvane;

#define CHECK(condition)                                                                 \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto found = FindSetupCode(text);
  const auto read = ReadSetupCodeIn(text);
  CHECK(found.has_value() || (!read && read.error().fault == CodeFault::None));
  if (read) {
    CHECK(SetupCode(*read) == *found);
    CHECK(DecodeSetup(*read).has_value());
  }
  // The text read whole as a code refuses or accepts alike.
  const auto whole = ReadSetupCode(text);
  if (whole) CHECK(SetupCode(*whole) == text);

  // The input as a setup's bytes: its first 144 with a comment length that
  // fits what follows.
  if (size >= static_cast<std::size_t>(kFixedPartSize)) {
    std::string bytes(text);
    const std::size_t n = std::min<std::size_t>(size - kFixedPartSize, kMaxCommentLength);
    for (int k = 0; k < 4; ++k) bytes[kCommentLengthOffset + k] = static_cast<char>((n >> (8 * k)) & 0xFF);
    bytes.resize(kFixedPartSize + n);
    const std::string code = SetupCode(bytes);
    const auto back = ReadSetupCode(code);
    CHECK(back.has_value());
    CHECK(SetupCode(*back) == code);
    // What the reader reads, the code keeps: the 33 values, the name field, the comment.
    CHECK(back->substr(kFirstFieldOffset, kZeroBlockOffset - kFirstFieldOffset) ==
          bytes.substr(kFirstFieldOffset, kZeroBlockOffset - kFirstFieldOffset));
    CHECK(back->substr(kCommentLengthOffset) == bytes.substr(kCommentLengthOffset));
  }
  return 0;
}
