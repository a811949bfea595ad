#include "history/lap_time.h"

#include <optional>

#include "common/translation.h"
#include "editor/history_messages.h"

namespace gridvane {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The digits of `text` as a number, when it holds one to nine digits and
// nothing else.
std::optional<std::int64_t> Digits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The lap time in `text`, whose seconds may end in "." or in `point`.
Expected<std::int64_t, std::string> ParsedLapTime(std::string_view text, std::string_view point) {
  const std::string_view whole = Trimmed(text);
  if (whole.empty()) return Unexpected{Tr("HistoryMessages", kLapTimeMissing)};
  std::string_view seconds = whole;
  std::int64_t minutes = 0;
  if (const auto colon = whole.find(':'); colon != std::string_view::npos) {
    const auto leading = Digits(whole.substr(0, colon));
    if (!leading) return Unexpected{LapTimeNotATime(whole)};
    minutes = *leading;
    seconds = whole.substr(colon + 1);
  }
  std::size_t at = seconds.find('.');
  std::size_t pointSize = 1;
  if (at == std::string_view::npos && !point.empty() && point != ".") {
    at = seconds.find(point);
    pointSize = point.size();
  }
  const auto wholeSeconds = Digits(seconds.substr(0, at));
  if (!wholeSeconds) return Unexpected{LapTimeNotATime(whole)};
  std::int64_t thousandths = 0;
  if (at != std::string_view::npos) {
    const std::string_view decimals = seconds.substr(at + pointSize);
    const auto fraction = Digits(decimals);
    if (!fraction || decimals.size() > 3) return Unexpected{LapTimeNotATime(whole)};
    thousandths = *fraction;
    for (std::size_t k = decimals.size(); k < 3; ++k) thousandths *= 10;
  }
  if (whole.find(':') != std::string_view::npos && *wholeSeconds >= 60) {
    return Unexpected{LapTimeSecondsPastMinute(whole)};
  }
  const std::int64_t ms = (minutes * 60 + *wholeSeconds) * 1000 + thousandths;
  if (ms == 0) return Unexpected{LapTimeZero(whole)};
  if (ms > kLongestLapMs) return Unexpected{LapTimeTooLong(whole)};
  return ms;
}

}  // namespace

Expected<std::int64_t, std::string> ParseLapTime(std::string_view text) { return ParsedLapTime(text, "."); }

Expected<std::int64_t, std::string> ParseShownLapTime(std::string_view text) {
  return ParsedLapTime(text, DecimalPoint());
}

std::string LapTimeText(std::int64_t ms) {
  const std::int64_t minutes = ms / 60000;
  const std::int64_t seconds = ms / 1000 % 60;
  const std::int64_t thousandths = ms % 1000;
  std::string text;
  if (minutes > 0) text = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "");
  text += std::to_string(seconds) + ".";
  if (thousandths < 100) text += '0';
  if (thousandths < 10) text += '0';
  return text + std::to_string(thousandths);
}

std::string ShownLapTime(std::int64_t ms) { return ShownNumber(LapTimeText(ms)); }

Expected<std::int64_t, std::string> ParseLapCount(std::string_view text) {
  const std::string_view whole = Trimmed(text);
  const auto count = Digits(whole);
  if (!count || *count == 0) return Unexpected{LapCountNotACount(whole)};
  return *count;
}

}  // namespace gridvane
