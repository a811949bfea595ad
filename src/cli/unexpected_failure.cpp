#include "cli/unexpected_failure.h"

#include "cli/cli_context.h"
#include "editor/failure_report.h"

namespace gridvane::cli {

int ReportingUnexpectedFailure(const std::function<int()>& run, std::ostream& err) {
  return RunReportingFailure(run, err, kProgramName, kExitTrouble);
}

}  // namespace gridvane::cli
