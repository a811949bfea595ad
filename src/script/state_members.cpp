#include "script/state_members.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/json_text.h"

namespace gridvane {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The elements of an array or the members ("KEY": VALUE) of an object, as
// the text between its commas. The state is the driver's own JSON, so only
// strings and nesting need telling apart from the commas.
std::vector<std::string_view> Items(std::string_view container) {
  const std::string_view inner = container.substr(1, container.size() - 2);
  std::vector<std::string_view> items;
  if (Trimmed(inner).empty()) return items;
  int depth = 0;
  bool inString = false;
  std::size_t start = 0;
  for (std::size_t p = 0; p < inner.size(); ++p) {
    const char c = inner[p];
    if (inString) {
      if (c == '\\') {
        ++p;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 0) {
      items.push_back(Trimmed(inner.substr(start, p - start)));
      start = p + 1;
    }
  }
  items.push_back(Trimmed(inner.substr(start)));
  return items;
}

// The value of member `name` of an object's text; its keys hold no escapes.
std::optional<std::string_view> MemberValue(std::string_view object, std::string_view name) {
  for (const std::string_view item : Items(object)) {
    const std::size_t keyEnd = item.find('"', 1);
    if (keyEnd == std::string_view::npos || item.substr(1, keyEnd - 1) != name) continue;
    const std::size_t colon = item.find(':', keyEnd);
    return Trimmed(item.substr(colon + 1));
  }
  return std::nullopt;
}

std::optional<std::size_t> Position(std::string_view text) {
  std::size_t k = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (ec != std::errc() || text.empty() || end != text.data() + text.size()) return std::nullopt;
  return k;
}

// One step down from `value`: a member, an element, or elements N to M.
std::optional<std::string> Step(std::string_view value, std::string_view step) {
  if (value == "null") return std::string(value);
  if (value.starts_with('{')) {
    const auto member = MemberValue(value, step);
    return member ? std::optional<std::string>(*member) : std::nullopt;
  }
  if (!value.starts_with('[')) return std::nullopt;
  const std::vector<std::string_view> elements = Items(value);
  const std::size_t dash = step.find('-');
  const auto first = Position(step.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : Position(step.substr(dash + 1));
  if (!first || !last || *first > *last || *last >= elements.size()) return std::nullopt;
  if (dash == std::string_view::npos) return std::string(elements[*first]);
  // The elements' own text, separators included.
  const char* begin = elements[*first].data();
  const char* end = elements[*last].data() + elements[*last].size();
  std::string run = "[";
  run.append(begin, end);
  run += ']';
  return run;
}

}  // namespace

Expected<std::string, std::string> StateMembers(std::string_view state, const std::vector<std::string_view>& paths,
                                                const std::vector<std::string_view>& nullWhenAbsent) {
  std::string json = "{";
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string_view path = paths[k];
    const std::string named = JsonString(path);
    if (std::find(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(k), path) !=
        paths.begin() + static_cast<std::ptrdiff_t>(k)) {
      return Unexpected(named + " is named twice");
    }
    std::optional<std::string> value(state);
    for (std::size_t start = 0; value && start <= path.size();) {
      const std::size_t end = std::min(path.find('.', start), path.size());
      const std::string_view step = path.substr(start, end - start);
      const bool top = start == 0;
      value = Step(*value, step);
      if (!value && top && std::find(nullWhenAbsent.begin(), nullWhenAbsent.end(), step) != nullWhenAbsent.end()) {
        value = "null";
      }
      start = end + 1;
    }
    if (!value) return Unexpected(named + " is not in the state");
    if (k > 0) json += ',';
    json += named + ':' + *value;
  }
  return json + '}';
}

}  // namespace gridvane
