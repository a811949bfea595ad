#include "script/unexpected_failure.h"

#include <exception>
#include <ostream>
#include <string_view>

#include "editor/file_messages.h"

namespace gridvane {
namespace {

void Tell(std::ostream& err, std::string_view description) {
  err << "gridvane-script: " << UnexpectedErrorNotice(description).text << '\n';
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
  return kExitUnexpectedFailure;
}

}  // namespace gridvane
