#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

namespace gridvane::cli {
namespace {

TEST(ParseArguments, ReadsEachCommandsFilesAndOptions) {
  auto dump = ParseArguments({"dump", "a.stg", "--json"});
  ASSERT_TRUE(dump);
  EXPECT_EQ(dump->command, Command::Dump);
  EXPECT_TRUE(dump->json);
  EXPECT_EQ(dump->files, std::vector<std::string>{"a.stg"});

  auto check = ParseArguments({"check", "--track", "Bristol", "a.stg", "b.st1"});
  ASSERT_TRUE(check);
  EXPECT_EQ(check->command, Command::Check);
  EXPECT_EQ(check->track, "Bristol");
  EXPECT_EQ(check->files, (std::vector<std::string>{"a.stg", "b.st1"}));

  auto checkEquals = ParseArguments({"check", "a.stg", "--track=Dover"});
  ASSERT_TRUE(checkEquals);
  EXPECT_EQ(checkEquals->track, "Dover");

  auto list = ParseArguments({"list", "setups", "--track", "none", "--find=qual", "--sort", "red", "--json"});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->command, Command::List);
  EXPECT_EQ(list->files, std::vector<std::string>{"setups"});
  EXPECT_EQ(list->track, "none");
  EXPECT_EQ(list->find, "qual");
  EXPECT_EQ(list->sort, "red");
  EXPECT_TRUE(list->json);

  auto compare = ParseArguments({"compare", "a.stg", "--all", "b.stg", "c.stg", "--json"});
  ASSERT_TRUE(compare);
  EXPECT_EQ(compare->command, Command::Compare);
  EXPECT_EQ(compare->files, (std::vector<std::string>{"a.stg", "b.stg", "c.stg"}));
  EXPECT_TRUE(compare->all);
  EXPECT_TRUE(compare->json);

  auto diff = ParseArguments({"diff", "--", "-a.stg", "b.stg"});
  ASSERT_TRUE(diff);
  EXPECT_EQ(diff->files, (std::vector<std::string>{"-a.stg", "b.stg"}));
}

TEST(ParseArguments, HelpWinsOverEveryOtherMistake) {
  const std::vector<std::vector<std::string>> lines = {
      {"--help"},
      {"-h"},
      {"help"},
      {"dump", "--help"},
      {"diff", "-h", "--bogus"},
      {"check", "--help"},
      {"help", "check"},
      {"help", "--help"},
      {"help", "-h"},
  };
  for (const auto& line : lines) {
    auto parsed = ParseArguments(line);
    ASSERT_TRUE(parsed) << line[0];
    EXPECT_TRUE(parsed->help) << line[0];
  }
  EXPECT_EQ(ParseArguments({"help", "check"})->command, Command::Check);
  EXPECT_EQ(ParseArguments({"help", "--help"})->command, Command::Help);
}

TEST(ParseArguments, RefusesWithAMessage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "no command given"},
      {{"show", "a.stg"}, "unknown command 'show'"},
      {{"help", "show"}, "unknown command 'show'"},
      {{"dump"}, "dump takes exactly one FILE"},
      {{"dump", "a.stg", "b.stg"}, "dump takes exactly one FILE"},
      {{"dump", "a.stg", "--track", "Dover"}, "unknown option '--track' for dump"},
      {{"check"}, "check takes at least one FILE"},
      {{"check", "a.stg", "--json"}, "unknown option '--json' for check"},
      {{"check", "a.stg", "--track"}, "--track needs a track NAME"},
      {{"diff", "a.stg"}, "diff takes exactly two FILEs, A and B"},
      {{"diff", "a.stg", "b.stg", "c.stg"}, "diff takes exactly two FILEs, A and B"},
      {{"compare", "a.stg"}, "compare takes 2 to 8 FILEs"},
      {{"compare", "a.stg", "b.stg", "--track", "Dover"}, "unknown option '--track' for compare"},
      {{"diff", "a.stg", "b.stg", "--all"}, "unknown option '--all' for diff"},
      {{"list"}, "list takes exactly one FOLDER"},
      {{"list", "a", "b"}, "list takes exactly one FOLDER"},
      {{"list", "a", "--find"}, "--find needs a TEXT"},
      {{"list", "a", "--sort"}, "--sort needs a COLUMN"},
      {{"dump", "a.stg", "--find", "x"}, "unknown option '--find' for dump"},
      {{"check", "a.stg", "--sort", "red"}, "unknown option '--sort' for check"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseArguments(c.args);
    ASSERT_FALSE(parsed) << c.message;
    EXPECT_EQ(parsed.error(), c.message);
  }
}

}  // namespace
}  // namespace gridvane::cli
