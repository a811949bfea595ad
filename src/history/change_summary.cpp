#include "history/change_summary.h"

#include <array>

#include "common/translation.h"
#include "model/field_table.h"
#include "model/field_texts.h"
#include "validation/setup_comparison.h"

namespace gridvane {
namespace {

constexpr const char* kFirstVersion = TrNoop("ChangeSummary", "first version");
constexpr const char* kNameFieldChanged = TrNoop("ChangeSummary", "name field changed");
constexpr const char* kCommentChanged = TrNoop("ChangeSummary", "comment changed");
constexpr const char* kNoParameterChanged = TrNoop("ChangeSummary", "no parameter changed");
constexpr std::string_view kSeparator = ", ";

// One part of a stored summary for a person: a fixed phrase, or a
// parameter's name and its difference ("RF Camber +0.20").
std::string ShownPart(std::string_view part) {
  for (const char* phrase : std::array{kFirstVersion, kNameFieldChanged, kCommentChanged, kNoParameterChanged}) {
    if (part == phrase) return Tr("ChangeSummary", phrase);
  }
  const std::size_t space = part.rfind(' ');
  if (space == std::string_view::npos) return std::string(part);
  const std::optional<int> field = FieldNamed(part.substr(0, space));
  if (!field) return std::string(part);
  //: A parameter's name and how much it changed: "RF Camber +0.20".
  return Placed(Tr("ChangeSummary", "%1 %2"), {FieldNameText(*field), ShownNumber(part.substr(space + 1))});
}

}  // namespace

std::string ChangeSummary(const std::optional<SetupContent>& earlier, const SetupContent& later) {
  if (!earlier) return kFirstVersion;
  // The later version is the other setup, so each difference is new minus old.
  const SetupComparison comparison =
      CompareSetups(StoredValues(earlier->values), earlier->comment, StoredValues(later.values), later.comment);
  std::string summary;
  auto add = [&summary](const std::string& part) {
    if (!summary.empty()) summary += kSeparator;
    summary += part;
  };
  for (const ParameterComparison& parameter : comparison.parameters) {
    if (!parameter.differs) continue;
    const std::string real = RealDifferenceText(parameter);
    add(std::string(kFieldRows[static_cast<std::size_t>(parameter.field)].name) + " " +
        (real.empty() ? DifferenceText(parameter) : real));
  }
  if (later.nameField != earlier->nameField) add(kNameFieldChanged);
  if (comparison.commentsDiffer) add(kCommentChanged);
  return summary.empty() ? kNoParameterChanged : summary;
}

std::string ShownChangeSummary(std::string_view stored) {
  std::string shown;
  for (std::size_t start = 0;;) {
    const std::size_t end = stored.find(kSeparator, start);
    if (start > 0) shown += kSeparator;
    shown += ShownPart(stored.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + kSeparator.size();
  }
  return shown;
}

}  // namespace gridvane
