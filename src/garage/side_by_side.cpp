#include "garage/side_by_side.h"

#include <stdexcept>

namespace gridvane {

SideBySide::SideBySide(const std::vector<SideBySideSetup>& setups) {
  if (setups.size() < kFewestSideBySide || setups.size() > kMostSideBySide) {
    throw std::invalid_argument("side by side takes 2 to 8 setups");
  }
  for (int field = 0; field < kFieldCount; ++field) parameters_[static_cast<std::size_t>(field)].field = field;
  const SideBySideSetup& reference = setups.front();
  for (const SideBySideSetup& setup : setups) {
    names_.push_back(setup.name);
    const SetupComparison comparison = CompareSetups(reference.values, reference.comment, setup.values, setup.comment);
    for (std::size_t field = 0; field < parameters_.size(); ++field) {
      SideBySideRow& row = parameters_[field];
      row.columns.push_back(comparison.parameters[field]);
      row.differs = row.differs || comparison.parameters[field].differs;
    }
    comment_.texts.push_back(setup.comment);
    comment_.differsFromReference.push_back(comparison.commentsDiffer);
    comment_.differs = comment_.differs || comparison.commentsDiffer;
  }
}

std::vector<int> SideBySide::ShownRows(bool differencesOnly) const {
  std::vector<int> shown;
  for (const SideBySideRow& row : parameters_) {
    if (!differencesOnly || row.differs) shown.push_back(row.field);
  }
  if (!differencesOnly || comment_.differs) shown.push_back(kCommentRow);
  return shown;
}

}  // namespace gridvane
