#include "cli/unexpected_failure.h"

#include <exception>
#include <ostream>
#include <string_view>

#include "cli/cli_context.h"
#include "editor/file_messages.h"

namespace gridvane::cli {
namespace {

void Tell(std::ostream& err, std::string_view description) {
  err << kProgramName << ": " << UnexpectedErrorNotice(description).text << '\n';
}

}  // namespace

int ReportingUnexpectedFailure(const std::function<int()>& run, std::ostream& err) {
  try {
    return run();
  } catch (const std::exception& failure) {
    Tell(err, failure.what());
  } catch (...) {
    Tell(err, "unknown failure");
  }
  return kExitTrouble;
}

}  // namespace gridvane::cli
