#include "editor/failure_report.h"

#include <exception>
#include <ostream>

#include "common/translation.h"
#include "editor/file_messages.h"

namespace gridvane {

int RunReportingFailure(const std::function<int()>& run, std::ostream& err, std::string_view program, int status) {
  const auto tell = [&](std::string_view description) {
    err << program << ": " << UnexpectedErrorNotice(description).text << '\n';
  };
  try {
    return run();
  } catch (const std::exception& failure) {
    tell(failure.what());
  } catch (...) {
    tell(Tr("FileMessages", "unknown failure"));
  }
  return status;
}

}  // namespace gridvane
