#include "common/program_arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "common/windows_text.h"
#endif

namespace gridvane {

#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> args;
  for (int k = 1; k < count; ++k) args.push_back(Utf8FromUtf16(wide[k]));
  ::LocalFree(wide);
  return args;
}
#else
std::vector<std::string> ProgramArguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }
#endif

}  // namespace gridvane
