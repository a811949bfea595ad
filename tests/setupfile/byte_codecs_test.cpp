/*
 * Checks the four-byte and two-byte number codecs in both directions. Tables of single values go
 * through CheckWrite, which writes a number, compares the bytes and reads them back, or expects a
 * given failure. Separate tests cover the readers on hand-made bytes, and a sweep compares the
 * writers with plain modulo arithmetic.
 */
#include "setupfile/byte_codecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gridvane {
namespace {

// Shows bytes as pairs such as "D4 FE" so that failures are readable. The loop variable is
// unsigned because a negative char would index before the start of the digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// A case with `failure` set expects no bytes, and its `readBack` is not used. Otherwise `readBack`
// may differ from `value`, since fractions are dropped and large values wrap.
struct WriteCase {
  double value;
  const char* bytes;               // written, or nullptr when the writer fails
  std::optional<CodecFailure> failure;
  double readBack;
};

// GoogleTest finds this by its name and prints the value in place of the struct's raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.value; }

// Writes the case's value with the writer, and reads the bytes back.
template <class Writer, class Reader>
void CheckWrite(const WriteCase& c, Writer write, Reader read) {
  auto written = write(c.value);
  // A failing case ends here, as there are no bytes to read back.
  if (c.failure) {
    ASSERT_FALSE(written.has_value()) << Hex(*written);
    EXPECT_EQ(written.error(), *c.failure);
    return;
  }
  ASSERT_TRUE(written.has_value()) << Describe(written.error());
  EXPECT_EQ(Hex(*written), c.bytes);
  EXPECT_EQ(read(*written).value(), c.readBack);
}

class FourByteWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FourByteWrite, WritesAndReadsBack) { CheckWrite(GetParam(), FourByteDec2Hex, FourByteHex2Dec); }

// Whole numbers from -2^32 to 2^32 - 1 are accepted and wrap, and reading is signed, so 4294967295
// comes back as -1. Fractions are cut toward zero, yet -0.5 is refused. Beyond the span the
// failure is InvalidArgument, until 2^39 = 549755813888 upward, or anything below -2^39, gives
// Overflow, as do infinities and NaN.
INSTANTIATE_TEST_SUITE_P(Values, FourByteWrite, ::testing::Values(
    WriteCase{0, "00 00 00 00", {}, 0},
    WriteCase{-1, "FF FF FF FF", {}, -1},
    WriteCase{65535, "FF FF 00 00", {}, 65535},
    WriteCase{65536, "00 00 01 00", {}, 65536},
    WriteCase{-300, "D4 FE FF FF", {}, -300},
    WriteCase{2147483647, "FF FF FF 7F", {}, 2147483647},
    WriteCase{-2147483648.0, "00 00 00 80", {}, -2147483648.0},
    WriteCase{2147483648.0, "00 00 00 80", {}, -2147483648.0},
    WriteCase{4294967295.0, "FF FF FF FF", {}, -1},
    WriteCase{-2147483649.0, "FF FF FF 7F", {}, 2147483647},
    WriteCase{-4294967296.0, "00 00 00 00", {}, 0},
    WriteCase{2.5, "02 00 00 00", {}, 2},
    WriteCase{-2.5, "FE FF FF FF", {}, -2},
    WriteCase{-0.0, "00 00 00 00", {}, 0},
    WriteCase{4294967296.0, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{549755813887.0, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{-4294967297.0, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{-549755813888.0, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{-0.5, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{549755813888.0, nullptr, CodecFailure::Overflow, 0},
    WriteCase{-549755813889.0, nullptr, CodecFailure::Overflow, 0},
    WriteCase{HUGE_VAL, nullptr, CodecFailure::Overflow, 0},
    WriteCase{-HUGE_VAL, nullptr, CodecFailure::Overflow, 0},
    WriteCase{NAN, nullptr, CodecFailure::Overflow, 0}));

class TwoByteWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TwoByteWrite, WritesAndReadsBack) { CheckWrite(GetParam(), TwoByteDec2Hex, TwoByteHex2Dec); }

// Here reading is unsigned: -32768 is stored as 00 80 and comes back as 32768. The span ends at
// 65535, and Overflow takes over from InvalidArgument at 2^23 = 8388608.
INSTANTIATE_TEST_SUITE_P(Values, TwoByteWrite, ::testing::Values(
    WriteCase{0, "00 00", {}, 0},
    WriteCase{1, "01 00", {}, 1},
    WriteCase{65535, "FF FF", {}, 65535},
    WriteCase{-1, "FF FF", {}, 65535},
    WriteCase{-32768, "00 80", {}, 32768},
    WriteCase{-65536, "00 00", {}, 0},
    WriteCase{65536, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{8388607, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{-65537, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{-0.5, nullptr, CodecFailure::InvalidArgument, 0},
    WriteCase{8388608, nullptr, CodecFailure::Overflow, 0},
    WriteCase{2147483647, nullptr, CodecFailure::Overflow, 0},
    WriteCase{-2147483648.0, nullptr, CodecFailure::Overflow, 0}));

// The lengths are passed explicitly because a string built from the literal alone would stop at
// its first zero byte. E8 03 reads as 3 * 256 + 232 = 1000.
TEST(ByteReaders, ReadSignedAndUnsignedLittleEndian) {
  EXPECT_EQ(FourByteHex2Dec(std::string("\xFF\xFF\xFF\xFF", 4)).value(), -1);
  EXPECT_EQ(FourByteHex2Dec(std::string("\x00\x00\x00\x80", 4)).value(), -2147483648.0);
  EXPECT_EQ(FourByteHex2Dec(std::string("\x01\x00\x00\x80", 4)).value(), -2147483647.0);
  EXPECT_EQ(FourByteHex2Dec(std::string("\xE8\x03\x00\x00", 4)).value(), 1000);
  EXPECT_EQ(TwoByteHex2Dec(std::string("\xE8\x03", 2)).value(), 1000);
  EXPECT_EQ(TwoByteHex2Dec(std::string("\x00\x80", 2)).value(), 32768);
}

TEST(ByteReaders, IgnoreCharactersPastTheirWidth) {
  EXPECT_EQ(FourByteHex2Dec(std::string("\x01\x02\x03\x04\xFF\xFF", 6)).value(), 0x04030201);
  EXPECT_EQ(TwoByteHex2Dec(std::string("\x01\x02\xFF", 3)).value(), 0x0201);
}

TEST(ByteReaders, FailOnTooFewCharacters) {
  EXPECT_EQ(FourByteHex2Dec(std::string("\x01\x02\x03", 3)).error(), CodecFailure::InvalidArgument);
  EXPECT_EQ(TwoByteHex2Dec(std::string("\x01", 1)).error(), CodecFailure::InvalidArgument);
}

TEST(ByteCodecs, FailuresDescribeThemselves) {
  EXPECT_STREQ(Describe(CodecFailure::Overflow), "Overflow");
  EXPECT_STREQ(Describe(CodecFailure::InvalidArgument), "Invalid argument");
}

// Every integer from -2^(8 width) to 2^(8 width) - 1 is stored as the value
// modulo 2^(8 width), least significant byte first: at every byte
// boundary, at the ends of that range and on a spread of other values.
TEST(ByteWriters, StoreEveryIntegerOfTheirSpanModuloIt) {
  std::vector<double> values;
  for (int k = 0; k <= 4; ++k) {
    // The edges are 1, 256, 65536, 16777216 and 4294967296, each tried with its neighbours and
    // with both signs.
    const double edge = std::ldexp(1.0, 8 * k);
    for (double near : {edge - 2, edge - 1, edge, edge + 1}) {
      values.push_back(near);
      values.push_back(-near);
    }
  }
  std::uint64_t seed = 12345;
  for (int i = 0; i < 2000; ++i) {
    // The fixed seed and unsigned wrap-around give the same values in every run, so a failure can
    // be repeated.
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    const auto bits = static_cast<std::int64_t>(seed);
    values.push_back(static_cast<double>(bits >> 31));  // within +-2^32
    values.push_back(static_cast<double>(bits >> 47));  // within +-2^16
  }

  for (int width : {4, 2}) {
    const double span = std::ldexp(1.0, 8 * width);
    for (double value : values) {
      // The lower end belongs to the span and the upper does not. Values meant for four bytes are
      // passed over when the width is two.
      if (!(value >= -span && value < span)) continue;
      // Goes through a signed type first, because converting a negative double straight to
      // unsigned is undefined. For -300 the two lowest bytes are then D4 FE.
      const auto modulo = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      std::string expected;
      for (int k = 0; k < width; ++k) expected += static_cast<char>((modulo >> (8 * k)) & 0xFF);
      const auto written = width == 4 ? FourByteDec2Hex(value) : TwoByteDec2Hex(value);
      ASSERT_TRUE(written.has_value()) << "width " << width << ", value " << value;
      EXPECT_EQ(Hex(*written), Hex(expected)) << "width " << width << ", value " << value;
    }
  }
}

TEST(ByteWriters, FailBeyondWhatTheArithmeticHolds) {
  // Covers the first integer past the span, a negative fraction, the start of Overflow and NaN.
  // Only the failure is checked here, while the table for FourByteWrite also fixes its kind.
  for (double value : {4294967296.0, -0.5, 549755813888.0, double(NAN)}) {
    EXPECT_FALSE(FourByteDec2Hex(value).has_value()) << value;
  }
}

}  // namespace
}  // namespace gridvane
