// `state KEY...`: the members a script names, each in the whole state's
// own text; a name the state does not hold ends the script.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/json_reading.h"
#include "script/script_driver.h"
#include "script/state_members.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

// A state line's shape: compact at the top, spaced inside (as a garage
// row), with strings that hold the separators.
constexpr std::string_view kState =
    R"({"fields":[{"text":"5,0","colour":"FFFFFF"},{"text":"]}","colour":"C0C0C0"}],"input":"a\"b,c",)"
    R"("compare":null,"garage":{"folder": "g", "rows": [{"file": "a.stg", "values": [1, 2]}, )"
    R"({"file": "b.stg", "values": [3, 4]}]},"recent":[]})";

TEST(StateMembers, NamesEachMemberInTheStatesOwnText) {
  const struct {
    std::vector<std::string_view> paths;
    std::string members;
  } cases[] = {
      {{"input"}, R"({"input":"a\"b,c"})"},
      {{"fields.1"}, R"({"fields.1":{"text":"]}","colour":"C0C0C0"}})"},
      {{"fields.0.text", "input"}, R"({"fields.0.text":"5,0","input":"a\"b,c"})"},
      {{"input", "fields.0.text"}, R"({"input":"a\"b,c","fields.0.text":"5,0"})"},
      {{"garage.rows.1.values"}, R"({"garage.rows.1.values":[3, 4]})"},
      {{"garage.rows.0-1"}, R"({"garage.rows.0-1":[{"file": "a.stg", "values": [1, 2]}, )"
                            R"({"file": "b.stg", "values": [3, 4]}]})"},
      {{"garage.rows.1-1"}, R"({"garage.rows.1-1":[{"file": "b.stg", "values": [3, 4]}]})"},
      {{"garage.rows.0-1.1"}, R"({"garage.rows.0-1.1":{"file": "b.stg", "values": [3, 4]}})"},
      {{"compare"}, R"({"compare":null})"},
      // Nothing compared: nothing below it either.
      {{"compare.file"}, R"({"compare.file":null})"},
      {{"recent"}, R"({"recent":[]})"},
      {{"side_by_side"}, R"({"side_by_side":null})"},
      {{"side_by_side.rows.3"}, R"({"side_by_side.rows.3":null})"},
  };
  for (const auto& c : cases) {
    const auto members = StateMembers(kState, c.paths, {"side_by_side"});
    ASSERT_TRUE(members.has_value()) << c.paths.front() << ": " << members.error();
    EXPECT_EQ(*members, c.members) << c.paths.front();
  }
}

TEST(StateMembers, APathTheStateDoesNotHoldIsRefusedByName) {
  const struct {
    std::vector<std::string_view> paths;
    std::string error;
  } cases[] = {
      {{"inputs"}, R"("inputs" is not in the state)"},
      {{"input", "memo"}, R"("memo" is not in the state)"},
      {{"fields.2"}, R"("fields.2" is not in the state)"},
      {{"fields.1-2"}, R"("fields.1-2" is not in the state)"},
      {{"fields.1-0"}, R"("fields.1-0" is not in the state)"},
      {{"fields.-1"}, R"("fields.-1" is not in the state)"},
      {{"fields.x"}, R"("fields.x" is not in the state)"},
      {{"fields..0"}, R"("fields..0" is not in the state)"},
      {{"fields.0.text.0"}, R"("fields.0.text.0" is not in the state)"},
      {{"garage.rows.0-1.file"}, R"("garage.rows.0-1.file" is not in the state)"},
      {{"garage.rows.0.colour"}, R"("garage.rows.0.colour" is not in the state)"},
      // Only at the top does an absent member read as null.
      {{"garage.side_by_side"}, R"("garage.side_by_side" is not in the state)"},
      {{"input", "fields.0", "input"}, R"("input" is named twice)"},
  };
  for (const auto& c : cases) {
    const auto members = StateMembers(kState, c.paths, {"side_by_side"});
    ASSERT_FALSE(members.has_value()) << c.paths.back() << ": " << *members;
    EXPECT_EQ(members.error(), c.error) << c.paths.back();
  }
}

std::string DefaultSetup() {
  auto bytes = EncodeSetup(testing::DefaultTexts(), "", "RACE.STG");
  if (!bytes) throw std::runtime_error(bytes.error().description);
  return *bytes;
}

std::string StateLine(ScriptDriver& driver, const std::string& line) {
  std::ostringstream out;
  const auto error = driver.Execute(line, out);
  EXPECT_EQ(error, std::nullopt) << line;
  return out.str();
}

// Every top-level member named in order gives back the whole state, byte for
// byte, with a garage and a side-by-side window open.
TEST(ScriptStateKeys, EveryMemberInOrderIsTheWholeState) {
  testing::TempFolder folder;
  folder.Write("atlanta/race.stg", DefaultSetup());
  folder.Write("bristol/race.stg", DefaultSetup());
  ScriptDriver driver;
  for (const char* line : {"click 0", "type 45"}) ASSERT_EQ(StateLine(driver, line), "");
  ASSERT_EQ(StateLine(driver, "garage " + folder.Path()), "");
  ASSERT_EQ(StateLine(driver, "garage-compare 0 1"), "");
  const std::string whole = StateLine(driver, "state");
  const auto parsed = ParseJson(whole);
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  std::string keys;
  for (const auto& [key, value] : parsed->members) keys += ' ' + key;
  ASSERT_NE(keys.find(" side_by_side "), std::string::npos) << keys;
  EXPECT_EQ(StateLine(driver, "state" + keys), whole);
}

TEST(ScriptStateKeys, MessagesAreToldOnceWhicheverMembersAreAsked) {
  ScriptDriver driver;
  ASSERT_EQ(StateLine(driver, "open ./missing.stg"), "");
  EXPECT_NE(StateLine(driver, "state messages"), "{\"messages\":[]}\n");
  ASSERT_EQ(StateLine(driver, "open ./missing.stg"), "");
  EXPECT_EQ(StateLine(driver, "state ended"), "{\"ended\":false}\n");
  EXPECT_EQ(StateLine(driver, "state messages"), "{\"messages\":[]}\n");
}

TEST(ScriptStateKeys, AnUnknownKeyIsAWrongLine) {
  ScriptDriver driver;
  std::ostringstream out, err;
  std::istringstream in("state input\nstate inputs\nstate\n");
  EXPECT_EQ(driver.Run(in, out, err), 2);
  EXPECT_EQ(err.str(), "gridvane-script: line 2: state: \"inputs\" is not in the state\n");
  EXPECT_EQ(out.str(), "{\"input\":\"1000\"}\n");
}

}  // namespace
}  // namespace gridvane
