// The command table drives the parser, its messages and the help: every
// option it lists is parsed, named when its value is missing, and shown in
// its command's usage and options.

#include "cli/cli_command.h"

#include <gtest/gtest.h>

#include "cli/cli_help.h"
#include "cli/export_format.h"

namespace gridvane::cli {
namespace {

// The fewest operands the command takes, and every option it needs.
std::vector<std::string> LeastLine(const CliCommand& command) {
  std::vector<std::string> args = {std::string(command.name)};
  for (std::size_t k = 0; k < command.fewest; ++k) args.push_back(std::string("operand") + std::to_string(k));
  for (const CliOption& option : command.options) {
    if (option.required) {
      args.push_back(std::string(option.name));
      args.push_back(option.choices ? std::string(option.choices().front().name) : "value");
    }
  }
  return args;
}

std::string Label(const CliOption& option) {
  return option.value.empty() ? std::string(option.name) : std::string(option.name) + " " + std::string(option.value);
}

TEST(CliCommand, EveryOptionOfTheTableIsParsed) {
  for (const CliCommand& command : CliCommands()) {
    if (command.command == Command::Help) continue;  // takes a COMMAND, not options
    ASSERT_TRUE(ParseArguments(LeastLine(command))) << command.name;
    for (const CliOption& option : command.options) {
      const std::string what = std::string(command.name) + " " + std::string(option.name);
      std::vector<std::string> args = LeastLine(command);
      args.push_back(std::string(option.name));
      if (option.flag) {
        auto parsed = ParseArguments(args);
        ASSERT_TRUE(parsed) << what << ": " << parsed.error();
        EXPECT_TRUE((*parsed).*(option.flag)) << what;
        continue;
      }
      const std::string value = option.choices ? std::string(option.choices().back().name) : "given";
      args.push_back(value);
      auto parsed = ParseArguments(args);
      ASSERT_TRUE(parsed) << what << ": " << parsed.error();
      EXPECT_EQ((*parsed).*(option.text), value) << what;

      // Without its value, the option is named with what it lacks.
      args.pop_back();
      auto missing = ParseArguments(args);
      ASSERT_FALSE(missing) << what;
      EXPECT_EQ(missing.error(), std::string(option.name) + " needs " + std::string(option.missing));
    }
  }
}

TEST(CliCommand, EveryOptionOfTheTableIsInItsCommandsHelp) {
  for (const CliCommand& command : CliCommands()) {
    const std::string help = HelpText(command.command);
    const std::string usage = help.substr(0, help.find('\n'));
    EXPECT_EQ(usage.rfind("Usage: gridvane-cli " + std::string(command.name), 0), 0u) << usage;
    for (const CliOption& option : command.options) {
      const std::string label = Label(option);
      EXPECT_NE(usage.find(option.required ? " " + label : " [" + label + "]"), std::string::npos)
          << command.name << ": " << usage;
      EXPECT_NE(help.find("\nOptions:\n"), std::string::npos) << command.name;
      EXPECT_NE(help.find("\n  " + label + "  "), std::string::npos) << command.name << ": " << label;
    }
    EXPECT_NE(help.find("\n  -h, --help  "), std::string::npos) << command.name;
  }
}

TEST(CliCommand, AnOptionOfAnotherCommandIsUnknown) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"restore", "1", "OUT.STG", "-o", "x"}, "unknown option '-o' for restore"},
      {{"import", "a.json", "OUT.STG", "--format", "csv"}, "unknown option '--format' for import"},
      {{"export", "a.stg", "--format", "csv", "--json"}, "unknown option '--json' for export"},
      // Only a long option takes "=VALUE".
      {{"export", "a.stg", "--format", "csv", "-o=out.csv"}, "unknown option '-o=out.csv' for export"},
      {{"diff", "a.stg", "b.stg", "--force"}, "unknown option '--force' for diff"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseArguments(c.args);
    ASSERT_FALSE(parsed) << c.message;
    EXPECT_EQ(parsed.error(), c.message);
  }
}

TEST(ExportFormat, TheParserTheHelpAndTheWritersReadOneTable) {
  const std::string help = HelpText(Command::Export);
  for (const ExportFormat& format : ExportFormats()) {
    const std::string name(format.name);
    auto parsed = ParseArguments({"export", "a.stg", "--format=" + name});
    ASSERT_TRUE(parsed) << name;
    EXPECT_EQ(ExportFormatNamed(*parsed->format), &format);
    EXPECT_NE(help.find("\n  " + name + "   "), std::string::npos) << name;
    ASSERT_NE(format.write, nullptr) << format.name;
  }
  EXPECT_EQ(ExportFormatNamed("html"), nullptr);
  EXPECT_NE(help.find("  --format FORMAT  sheet, text, code, json or csv\n"), std::string::npos) << help;

  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"export", "a.stg"}, "export needs --format sheet, text, code, json or csv"},
      {{"export", "a.stg", "--format", "html"}, "unknown format 'html' (sheet, text, code, json or csv)"},
      {{"export", "a.stg", "--format", "CSV"}, "unknown format 'CSV' (sheet, text, code, json or csv)"},
      {{"export", "a.stg", "b.stg", "--format", "html"}, "export takes exactly one FILE"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseArguments(c.args);
    ASSERT_FALSE(parsed) << c.message;
    EXPECT_EQ(parsed.error(), c.message);
  }
}

TEST(ExportFormat, ForceIsParsedWithTheOutput) {
  auto parsed = ParseArguments({"export", "a.stg", "--format", "csv", "-o", "out.csv", "--force"});
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->output, "out.csv");
  EXPECT_TRUE(parsed->force);
  EXPECT_FALSE(ParseArguments({"export", "a.stg", "--format", "csv"})->force);
}

}  // namespace
}  // namespace gridvane::cli
