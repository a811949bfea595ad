#include "common/translation.h"

#include <atomic>
#include <vector>

namespace gridvane {
namespace {

std::atomic<TranslateFunction> installedTranslate{nullptr};

// Written once at start, before any other thread reads it.
std::string& InstalledDecimalPoint() {
  static std::string point = ".";
  return point;
}

std::string WithCount(std::string text, int n) {
  if (n < 0) return text;
  const std::string count = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size())) {
    text.replace(at, 2, count);
  }
  return text;
}

// The catalogue's text, else `english`.
std::string Translated(const char* context, const char* source, const char* disambiguation, int n,
                       const char* english) {
  if (const TranslateFunction translate = installedTranslate.load(std::memory_order_acquire)) {
    std::string text = translate(context, source, disambiguation, n);
    if (!text.empty()) return WithCount(std::move(text), n);
  }
  return WithCount(english, n);
}

}  // namespace

void InstallTranslation(TranslateFunction translate, std::string_view decimalPoint) {
  InstalledDecimalPoint() = decimalPoint.empty() ? std::string(".") : std::string(decimalPoint);
  installedTranslate.store(translate, std::memory_order_release);
}

std::string Tr(const char* context, const char* source) { return Translated(context, source, nullptr, -1, source); }

std::string Tr(const char* context, std::string_view source) {
  if (source.empty()) return {};
  const std::string text(source);
  return Tr(context, text.c_str());
}

std::string TrN(const char* context, const char* source, const char* one, int n) {
  return Translated(context, source, one, n, n == 1 ? one : source);
}

std::string_view DecimalPoint() { return InstalledDecimalPoint(); }

std::string ShownNumber(std::string_view text) {
  const std::string_view point = DecimalPoint();
  std::string shown(text);
  if (point == ".") return shown;
  if (const std::size_t at = shown.find('.'); at != std::string::npos) shown.replace(at, 1, point);
  return shown;
}

std::string Placed(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> list(values);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (k < list.size()) {
        text += list[k];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace gridvane
