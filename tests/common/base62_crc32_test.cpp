// The code's two building blocks: digits that give every byte string back,
// refusing texts no bytes give, and the CRC-32 everyone computes.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/base62.h"
#include "common/crc32.h"

namespace gridvane {
namespace {

TEST(Base62, GivesBackEveryLengthAndEveryByte) {
  std::mt19937 random(62);
  for (std::size_t length = 0; length < 70; ++length) {
    for (const int fill : {-1, 0, 255}) {
      std::string bytes;
      for (std::size_t k = 0; k < length; ++k) {
        bytes += static_cast<char>(fill < 0 ? static_cast<int>(random() % 256) : fill);
      }
      const std::string digits = Base62Encode(bytes);
      EXPECT_EQ(digits.size(), Base62Length(length));
      EXPECT_EQ(Base62Decode(digits), bytes) << length;
    }
  }
  EXPECT_EQ(Base62Encode(std::string(8, '\xFF')), "LygHa16AHYF");  // 2^64 - 1
  EXPECT_EQ(Base62Encode(std::string("\x01", 1)), "01");
}

TEST(Base62, RefusesWhatNoBytesGive) {
  for (const std::string digits : {"zz",            // 3843, more than one byte holds
                                   "LygHa16AHYG",   // 2^64, more than eight
                                   "0", "0000",     // lengths no group has
                                   "0-", "0_"}) {
    EXPECT_FALSE(Base62Decode(digits)) << digits;
  }
}

TEST(Crc32, IsTheUsualOne) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
}

}  // namespace
}  // namespace gridvane
