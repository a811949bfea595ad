#include "sharing/setup_import.h"

#include <gtest/gtest.h>

#include <sstream>

#include "setupfile/setup_codec.h"
#include "sharing/setup_json.h"
#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::SetupBytes;

std::string JsonOf(const std::string& bytes) {
  std::ostringstream out;
  WriteSetupJson(out, "a.stg", DecodeSetup(bytes).value(), true);
  return out.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("not in the JSON: " + from);
  return text.replace(at, from.size(), to);
}

TEST(SetupImport, GivesTheBytesOfTheExportedSetup) {
  const std::string bytes =
      SetupBytes({{5, "-250"}, {28, "65535"}, {14, "-2147483648"}}, "line 1\r\nCaf\xC3\xA9", "A\x01Z");
  EXPECT_EQ(ImportSetupJson(JsonOf(bytes)).value(), bytes);
}

TEST(SetupImport, AcceptsTheDumpsFormWithoutSchemaAndOtherwiseLaidOut) {
  const std::string bytes = SetupBytes({{12, "1800"}});
  const std::string json = Replaced(JsonOf(bytes), "  \"schema\": 1,\n", "");
  EXPECT_EQ(ImportSetupJson(json).value(), bytes);
  // The parameters in another order, and "real" written without its zeros.
  std::string reordered =
      Replaced(json, "{\"field\": 0,", "{\"real\": 50, \"name\": \"LF Tire\", \"value\": 50}, {\"field\": 0,");
  reordered =
      Replaced(reordered, "{\"field\": 0, \"name\": \"LF Tire\", \"value\": 50, \"decimals\": 0, \"real\": 50},", "");
  reordered = Replaced(reordered, "\"real\": 0.80", "\"real\": 0.8");
  EXPECT_EQ(ImportSetupJson(reordered).value(), bytes);
}

TEST(SetupImport, RefusesWhatIsNoValidSetupWithOneMessage) {
  const std::string good = JsonOf(SetupBytes());
  struct Case {
    std::string json;
    std::string message;
  };
  const Case cases[] = {
      {"",
       "not a JSON setup: at offset 0: syntax error while parsing value - unexpected end of input; expected '[', '{', "
       "or a literal"},
      {"[1, 2]", "not a JSON setup: the document is not an object"},
      {"{\"parameters\": [}",
       "not a JSON setup: at offset 16: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
       "literal"},
      {good + "x", "not a JSON setup: at offset " + std::to_string(good.size()) +
                       ": syntax error while parsing value - invalid literal; expected end of input"},
      {Replaced(good, "\"schema\": 1", "\"schema\": 2"), "\"schema\" 2 is not one this program reads (it reads 1)"},
      {Replaced(good, "\"file\"", "\"colour\""), "unknown key \"colour\""},
      {Replaced(good, "\"parameters\"", "\"params\""), "unknown key \"params\""},
      {Replaced(good, "\"name\": \"LF Tire\"", "\"name\": \"LF Tyre\""), "unknown parameter \"LF Tyre\""},
      {Replaced(good, "{\"field\": 0, \"name\": \"LF Tire\"", "{\"name\": \"RF Tire\""),
       "parameter \"RF Tire\" is given twice"},
      {Replaced(good, "{\"field\": 0, \"name\": \"LF Tire\", \"value\": 50, \"decimals\": 0, \"real\": 50},\n", ""),
       "parameter \"LF Tire\" is missing"},
      {Replaced(good, "\"value\": 50,", "\"value\": \"50\","),
       "parameter \"LF Tire\": \"value\" is a string, not a number"},
      {Replaced(good, "\"value\": 50,", "\"value\": 50.5,"),
       "parameter \"LF Tire\": the value 50.5 is not a whole number"},
      {Replaced(good, "\"value\": 50,", "\"value\": 5e1,"),
       "parameter \"LF Tire\": the value 5e1 is not a whole number"},
      {Replaced(good, "\"value\": 50,", "\"value\": 2147483648,"),
       "parameter \"LF Tire\": the value 2147483648 is outside what the file can store (-2147483648 to 2147483647)"},
      {Replaced(good, "\"LF Compound\", \"value\": 1,", "\"LF Compound\", \"value\": -1,"),
       "parameter \"LF Compound\": the value -1 is outside what the file can store (0 to 65535)"},
      {Replaced(good, "\"LF Compound\", \"value\": 1,", "\"LF Compound\", \"value\": 65536,"),
       "parameter \"LF Compound\": the value 65536 is outside what the file can store (0 to 65535)"},
      {Replaced(good, "\"value\": 50,", "\"value\": 99999999999999999999999,"),
       "parameter \"LF Tire\": the value 99999999999999999999999 is outside what the file can store (-2147483648 to "
       "2147483647)"},
      {Replaced(good, "\"value\": -270, \"decimals\": 2, \"real\": -2.70",
                "\"value\": -270, \"decimals\": 2, \"real\": -2.50"),
       "parameter \"RF Camber\": \"real\" is -2.50, but the value -270 is -2.70"},
      {Replaced(good, "{\"field\": 1,", "{\"field\": 2,"),
       "parameter \"RF Tire\": \"field\" is 2, but this parameter is field 1"},
      {Replaced(good, "\"value\": -270, \"decimals\": 2", "\"value\": -270, \"decimals\": 0"),
       "parameter \"RF Camber\": \"decimals\" is 0, but this parameter has 2"},
      {Replaced(good, "\"real\": 50}", "\"real\": 50, \"colour\": \"red\"}"),
       "parameter \"LF Tire\": unknown key \"colour\""},
      {Replaced(good, "\"name_field\": \"BRISTOL.\"", "\"name_field\": \"BRISTOL.S\""),
       "\"name_field\" holds more than 8 characters or one above U+00FF"},
      {Replaced(good, "\"name_field\": \"BRISTOL.\"", "\"name_field\": \"BRISTOL\""),
       "\"name_field\" and \"name_field_hex\" give different name fields"},
      {Replaced(good, "\"comment\": \"\"", "\"comment\": \"\\u0100\""),
       "the setup cannot be stored: Comment holds a character that a setup file cannot store"},
      {Replaced(good, "\"comment\": \"\"", "\"comment\": 5"), "\"comment\" is a number, not a string"},
      {Replaced(good, ",\n  \"comment\": \"\"", ""), "\"comment\" is missing"},
  };
  for (const Case& c : cases) {
    const auto imported = ImportSetupJson(c.json);
    ASSERT_FALSE(imported) << c.message;
    EXPECT_EQ(imported.error(), c.message);
  }
}

}  // namespace
}  // namespace gridvane
