#pragma once
// CRC-32 (the polynomial of zip, PNG and Ethernet, reflected, with the
// usual initial and final inversion): "123456789" gives CBF43926. It finds
// every change confined to 32 bits in a row, so any one character changed
// in a text that carries it.

#include <cstdint>
#include <string_view>

namespace gridvane {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace gridvane
