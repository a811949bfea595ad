#pragma once
// Stored integers: little-endian, first byte least significant. Byte strings
// are std::string, one char per byte (character code = byte value).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/expected.h"

namespace gridvane {

enum class CodecFailure { Overflow, InvalidArgument };

// The short text a save error message appends for a codec failure.
const char* Describe(CodecFailure failure);

// Signed 32-bit value of characters 1 to 4; later characters are ignored.
// (Defined here so that a reader of 33 values inlines them.)
inline Expected<double, CodecFailure> FourByteHex2Dec(std::string_view bytes) {
  if (bytes.size() < 4) return Unexpected{CodecFailure::InvalidArgument};
  const auto byte = [bytes](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
  return static_cast<double>(static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24));
}
// Unsigned 16-bit value of characters 1 and 2; later characters are ignored.
inline Expected<double, CodecFailure> TwoByteHex2Dec(std::string_view bytes) {
  if (bytes.size() < 2) return Unexpected{CodecFailure::InvalidArgument};
  return static_cast<double>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
}

// The four (two) bytes of a value. Integers -4294967296 to 4294967295
// (-65536 to 65535) are written modulo 2^32 (2^16), a fraction dropped
// toward zero; beyond that the writers fail the way their byte-by-byte
// arithmetic does: a byte above 255 (or a negative fraction) is an invalid
// argument, a quotient beyond 16 bits an overflow.
Expected<std::string, CodecFailure> FourByteDec2Hex(double value);
Expected<std::string, CodecFailure> TwoByteDec2Hex(double value);

}  // namespace gridvane
