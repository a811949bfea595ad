/*
 * Hands the run to the shared RunReportingFailure with this program's name and exit status.
 */
#include "script/unexpected_failure.h"

#include "editor/failure_report.h"

namespace gridvane {

int ReportingUnexpectedFailure(const std::function<int()>& run, std::ostream& err) {
  return RunReportingFailure(run, err, "gridvane-script", kExitUnexpectedFailure);
}

}  // namespace gridvane
