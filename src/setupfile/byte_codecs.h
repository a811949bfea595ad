#pragma once
// Stored integers: little-endian, first byte least significant. Byte strings
// are std::string, one char per byte (character code = byte value).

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

}  // namespace gridvane
