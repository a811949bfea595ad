#include "setupfile/byte_codecs.h"

#include <cmath>
#include <cstdint>

namespace gridvane {
namespace {

// The writers' arithmetic: most significant byte first, each quotient held
// as a 16-bit signed integer and each byte within 0 to 255.
Expected<std::string, CodecFailure> Dec2Hex(double x, int width) {
  const bool negative = x < 0;  // negative zero is not negative
  double m = negative ? std::fabs(x) - 1 : x;
  std::string bytes(static_cast<std::size_t>(width), '\0');
  static constexpr double kWeights[] = {1.0, 256.0, 65536.0, 16777216.0};  // 2^(8 k)
  for (int k = width - 1; k >= 0; --k) {
    const double weight = kWeights[k];
    const double q = std::floor(m / weight);
    if (!(q >= -32768.0 && q <= 32767.0)) return Unexpected{CodecFailure::Overflow};
    const double byte = negative ? 255.0 - q : q;
    if (byte < 0.0 || byte > 255.0) return Unexpected{CodecFailure::InvalidArgument};
    bytes[static_cast<std::size_t>(k)] = static_cast<char>(static_cast<unsigned char>(byte));
    m -= q * weight;
  }
  return bytes;
}

}  // namespace

const char* Describe(CodecFailure failure) {
  switch (failure) {
    case CodecFailure::Overflow: return "Overflow";
    case CodecFailure::InvalidArgument: return "Invalid argument";
  }
  return "Invalid argument";
}

Expected<std::string, CodecFailure> FourByteDec2Hex(double value) { return Dec2Hex(value, 4); }

Expected<std::string, CodecFailure> TwoByteDec2Hex(double value) { return Dec2Hex(value, 2); }

}  // namespace gridvane
