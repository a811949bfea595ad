#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace gridvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number that starts at text[pos], 0 when none does.
std::size_t ScanNumber(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < text.size() && IsDigit(text[j])) { ++j; ++fraction; }
    if (digits + fraction > 0) { i = j; digits += fraction; }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exponent = 0;
    while (j < text.size() && IsDigit(text[j])) { ++j; ++exponent; }
    if (exponent > 0) i = j;
  }
  return i - pos;
}

// For a number (no sign) that a double cannot hold: true when it is too
// large, false when too small. Decided by the decimal order of its first
// significant digit plus the exponent, so that neither a long run of zeros
// after the point nor a long mantissa with a negative exponent misleads it.
bool BeyondLargest(std::string_view number) {
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
  long long order = 0;
  bool significant = false;
  for (std::size_t k = 0; k < mantissa.size(); ++k) {
    if (mantissa[k] == '.' || mantissa[k] == '0') continue;
    order = k < integerDigits ? static_cast<long long>(integerDigits - k - 1)
                              : -static_cast<long long>(k - integerDigits);
    significant = true;
    break;
  }
  if (!significant) return false;
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t j = e + 1;
    bool negative = false;
    if (j < number.size() && (number[j] == '+' || number[j] == '-')) negative = number[j++] == '-';
    for (; j < number.size(); ++j) {
      // Saturate: any exponent this large already decides the matter.
      if (exponent < 1'000'000'000'000LL) exponent = exponent * 10 + (number[j] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

double ParseScanned(std::string_view number) {
  // from_chars rejects a leading '+'; the sign is applied here instead.
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value untouched on overflow and underflow alike.
    value = BeyondLargest(number) ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

// The number at text[pos] when it is a plain integer: an optional sign and
// 1 to 15 digits, followed by no further digit, point or exponent mark.
// Field texts are such numbers, and a double holds every one of them
// exactly, so they are read here without the general parser, to the same
// value (a lone "-0" included). Sets `length` to the number's length.
std::optional<double> PlainInteger(std::string_view text, std::size_t pos, std::size_t& length) {
  std::size_t i = pos;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  std::uint64_t digits = 0;
  while (i < text.size() && i - first < 15 && IsDigit(text[i])) {
    digits = digits * 10 + static_cast<unsigned>(text[i++] - '0');
  }
  if (i == first) return std::nullopt;
  if (i < text.size() && (IsDigit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
    return std::nullopt;
  }
  length = i - pos;
  const auto value = static_cast<double>(digits);
  return negative ? -value : value;
}

// The value and length of the number at text[pos]; length 0 when none is there.
double ReadNumberAt(std::string_view text, std::size_t pos, std::size_t& length) {
  if (const auto plain = PlainInteger(text, pos, length)) return *plain;
  length = ScanNumber(text, pos);
  return length == 0 ? 0.0 : ParseScanned(text.substr(pos, length));
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

}  // namespace

double NumberReading(std::string_view text) {
  std::size_t length = 0;
  return ReadNumberAt(text, SkipBlanks(text, 0), length);
}

std::optional<double> StrictNumberReading(std::string_view text) {
  const std::size_t pos = SkipBlanks(text, 0);
  std::size_t length = 0;
  const double value = ReadNumberAt(text, pos, length);
  if (length == 0 || SkipBlanks(text, pos + length) != text.size()) return std::nullopt;
  return value;
}

std::string NumberText(double value) {
  if (value == 0.0) return "0";  // also negative zero
  if (std::isnan(value)) return "0";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[400];
  // The usual value, an integer well within a double's exact range, is
  // written by integer formatting, which gives the same digits as below.
  if (std::fabs(value) < 9007199254740992.0) {
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) == value) {
      const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, whole);
      (void)ec;
      return std::string(buffer, end);
    }
  }
  int length = 0;
  if (value == std::trunc(value)) {
    length = std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    // Shortest text that reads back to the same double, without an exponent.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    (void)ec;
    length = static_cast<int>(end - buffer);
  }
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace gridvane
