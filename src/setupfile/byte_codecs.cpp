#include "setupfile/byte_codecs.h"

#include <cmath>

namespace gridvane {

std::optional<CodecFailure> PutBytesByteByByte(double x, int width, char* out) {
  // Most significant byte first: each quotient is held as a 16-bit signed
  // integer and each byte must lie in 0 to 255.
  const bool negative = x < 0;  // negative zero is not negative
  double m = negative ? std::fabs(x) - 1 : x;
  char bytes[4] = {};
  for (int k = width - 1; k >= 0; --k) {
    const double weight = std::ldexp(1.0, 8 * k);
    const double q = std::floor(m / weight);
    if (!(q >= -32768.0 && q <= 32767.0)) return CodecFailure::Overflow;
    const double byte = negative ? 255.0 - q : q;
    if (byte < 0.0 || byte > 255.0) return CodecFailure::InvalidArgument;
    bytes[k] = static_cast<char>(static_cast<unsigned char>(byte));
    m -= q * weight;
  }
  for (int k = 0; k < width; ++k) out[k] = bytes[k];
  return std::nullopt;
}

const char* Describe(CodecFailure failure) {
  switch (failure) {
    case CodecFailure::Overflow: return "Overflow";
    case CodecFailure::InvalidArgument: return "Invalid argument";
  }
  return "Invalid argument";
}

Expected<double, CodecFailure> FourByteHex2Dec(std::string_view bytes) {
  if (bytes.size() < 4) return Unexpected{CodecFailure::InvalidArgument};
  return FourBytesAt(bytes.data());
}

Expected<double, CodecFailure> TwoByteHex2Dec(std::string_view bytes) {
  if (bytes.size() < 2) return Unexpected{CodecFailure::InvalidArgument};
  return TwoBytesAt(bytes.data());
}

Expected<std::string, CodecFailure> FourByteDec2Hex(double value) {
  std::string result(4, '\0');
  if (auto failure = PutBytes(value, 4, result.data())) return Unexpected{*failure};
  return result;
}

Expected<std::string, CodecFailure> TwoByteDec2Hex(double value) {
  std::string result(2, '\0');
  if (auto failure = PutBytes(value, 2, result.data())) return Unexpected{*failure};
  return result;
}

}  // namespace gridvane
