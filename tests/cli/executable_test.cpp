// The installed program itself: arguments, output streams and exit status
// as a shell sees them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#include "cli_fixture.h"

namespace gridvane::cli {
namespace {

using fixture::TempFolder;

struct Result {
  int status = -1;
  std::string out;
};

// Runs gridvane-cli with the arguments (quoted for the shell); standard
// error goes to `errFile`.
Result RunExecutable(const std::vector<std::string>& args, const std::string& errFile) {
  std::string command = "'" GRIDVANE_CLI_EXECUTABLE "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " 2>'" + errFile + "'";
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Executable, ExitStatusesAndStreams) {
  TempFolder folder;
  const std::string good = folder.Write("atlanta/good.stg", fixture::SetupBytes(fixture::DefaultTexts()));
  const std::string noTrack = folder.Write("other/race.stg", fixture::SetupBytes(fixture::DefaultTexts()));
  const std::string errFile = folder.Path("stderr.txt");

  const struct {
    std::vector<std::string> args;
    int status;
    std::string outStart;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: gridvane-cli COMMAND", ""},
      {{"check", good}, 0, good + ": track Atlanta", ""},
      {{"check", noTrack}, 1, noTrack + ": no track", ""},
      {{"check", folder.Path("missing.stg")}, 2, "",
       "gridvane-cli: " + folder.Path("missing.stg") + ": Error in opening file!\n"},
      {{"dump", good, "--json"}, 0, "{\n  \"file\": ", ""},
      {{"diff", good, noTrack}, 0, "No parameter differs", ""},
      {{"frobnicate"}, 2, "",
       "gridvane-cli: unknown command 'frobnicate'\nTry 'gridvane-cli --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    const Result result = RunExecutable(c.args, errFile);
    EXPECT_EQ(result.status, c.status) << c.args[0];
    EXPECT_EQ(result.out.rfind(c.outStart, 0), 0u) << c.args[0] << "\n" << result.out;
    EXPECT_EQ(ReadText(errFile), c.err) << c.args[0];
  }
}

}  // namespace
}  // namespace gridvane::cli
