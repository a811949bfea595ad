#pragma once
// Stored integers: little-endian, first byte least significant. Byte strings
// are std::string, one char per byte (character code = byte value).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/expected.h"

namespace gridvane {

enum class CodecFailure { Overflow, InvalidArgument };

// The short text a save error message appends for a codec failure.
const char* Describe(CodecFailure failure);

// Signed 32-bit value of characters 1 to 4; later characters are ignored.
Expected<double, CodecFailure> FourByteHex2Dec(std::string_view bytes);
// Unsigned 16-bit value of characters 1 and 2; later characters are ignored.
Expected<double, CodecFailure> TwoByteHex2Dec(std::string_view bytes);

// The four (two) bytes of a value. Integers -4294967296 to 4294967295
// (-65536 to 65535) are written modulo 2^32 (2^16), a fraction dropped
// toward zero; beyond that the writers fail the way their byte-by-byte
// arithmetic does: a byte above 255 (or a negative fraction) is an invalid
// argument, a quotient beyond 16 bits an overflow.
Expected<std::string, CodecFailure> FourByteDec2Hex(double value);
Expected<std::string, CodecFailure> TwoByteDec2Hex(double value);

// The same readers and writers on a buffer the caller owns, for the setup
// codec, which has checked the buffer's size once for all 33 parameters.

inline double FourBytesAt(const char* p) {
  auto byte = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  return static_cast<double>(static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24));
}

inline double TwoBytesAt(const char* p) {
  return static_cast<double>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

// The writers' arithmetic, byte by byte, for any value; `width` is 4 or 2.
// Leaves `out` untouched on a failure.
std::optional<CodecFailure> PutBytesByteByByte(double value, int width, char* out);

// The shortcut for the usual value: an integer from -2^(8 Width) to
// 2^(8 Width) - 1, which the writer stores without failure as the value
// modulo 2^(8 Width), the very bytes the arithmetic above gives. Writes them
// and returns true; returns false, writing nothing, for any other value
// (a fraction, a value beyond, NaN).
template <int Width>
inline bool PutIntegerBytes(double value, char* out) {
  static_assert(Width == 4 || Width == 2);
  constexpr double kSpan = Width == 4 ? 4294967296.0 : 65536.0;
  if (!(value >= -kSpan && value < kSpan)) return false;
  const auto whole = static_cast<std::int64_t>(value);
  if (static_cast<double>(whole) != value) return false;
  const auto bits = static_cast<std::uint64_t>(whole);
  for (int k = 0; k < Width; ++k) out[k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
  return true;
}

// Writes the `width` (4 or 2) bytes of a value at `out`, least significant
// first; on a failure returns it and leaves `out` untouched.
inline std::optional<CodecFailure> PutBytes(double value, int width, char* out) {
  if (width == 4 ? PutIntegerBytes<4>(value, out) : PutIntegerBytes<2>(value, out)) return std::nullopt;
  return PutBytesByteByByte(value, width, out);
}

}  // namespace gridvane
