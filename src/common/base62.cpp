#include "common/base62.h"

#include <array>
#include <cstdint>

namespace gridvane {
namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kGroupBytes = 8;

// Digits for a group of 0 to 8 bytes: the fewest d with 62^d >= 256^k.
constexpr std::array<std::size_t, kGroupBytes + 1> kGroupDigits = {0, 2, 3, 5, 6, 7, 9, 10, 11};

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 36;
  return -1;
}

// The byte count whose group has `digits` digits; nothing for a count no group has.
std::optional<std::size_t> GroupBytes(std::size_t digits) {
  for (std::size_t k = 1; k <= kGroupBytes; ++k) {
    if (kGroupDigits[k] == digits) return k;
  }
  return std::nullopt;
}

}  // namespace

std::size_t Base62Length(std::size_t bytes) {
  return bytes / kGroupBytes * kGroupDigits[kGroupBytes] + kGroupDigits[bytes % kGroupBytes];
}

std::string Base62Encode(std::string_view bytes) {
  std::string out;
  out.reserve(Base62Length(bytes.size()));
  for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
    const std::string_view group = bytes.substr(start, kGroupBytes);
    std::uint64_t number = 0;
    for (const char byte : group) number = number << 8 | static_cast<unsigned char>(byte);
    char digits[11];
    const std::size_t count = kGroupDigits[group.size()];
    for (std::size_t k = count; k-- > 0;) {
      digits[k] = kDigits[number % 62];
      number /= 62;
    }
    out.append(digits, count);
  }
  return out;
}

std::optional<std::string> Base62Decode(std::string_view digits) {
  const std::size_t fullDigits = kGroupDigits[kGroupBytes];
  std::string out;
  out.reserve(digits.size() / fullDigits * kGroupBytes + kGroupBytes);
  for (std::size_t start = 0; start < digits.size(); start += fullDigits) {
    const std::string_view group = digits.substr(start, fullDigits);
    const auto bytes = GroupBytes(group.size());
    if (!bytes) return std::nullopt;
    // 11 digits can reach past 2^64, and fewer past their bytes: either is
    // a text Base62Encode never gives.
    const std::uint64_t most = *bytes == kGroupBytes ? UINT64_MAX : (std::uint64_t{1} << (8 * *bytes)) - 1;
    std::uint64_t number = 0;
    for (const char c : group) {
      const int value = DigitValue(c);
      if (value < 0) return std::nullopt;
      const auto digit = static_cast<std::uint64_t>(value);
      if (number > (most - digit) / 62) return std::nullopt;
      number = number * 62 + digit;
    }
    for (std::size_t k = *bytes; k-- > 0;) out += static_cast<char>((number >> (8 * k)) & 0xFF);
  }
  return out;
}

}  // namespace gridvane
