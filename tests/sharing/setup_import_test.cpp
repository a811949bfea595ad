// A setup brought in from JSON: what an export writes comes back byte for
// byte, and anything else is refused with one message.

#include "sharing/setup_import.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "setupfile/setup_codec.h"
#include "sharing/setup_json.h"
#include "support/default_texts.h"

namespace gridvane {
namespace {

// The bytes a save writes for the defaults with `changes` applied.
std::string SetupBytes(std::initializer_list<std::pair<int, std::string>> changes = {}, std::string_view comment = "",
                       std::string_view nameField = "BRISTOL.") {
  // Fields left out of `changes` keep their default text. The keys are field numbers, so 5 is the
  // right front camber. Values that do not encode make value() throw, which fails the test at once
  // instead of comparing against nothing.
  auto texts = testing::DefaultTexts();
  for (const auto& [field, text] : changes) texts[static_cast<std::size_t>(field)] = text;
  return EncodeSetup(texts, comment, nameField).value();
}

// `levels` arrays, one inside the other, around `inner`.
std::string Nested(int levels, const std::string& inner) {
  const auto count = static_cast<std::size_t>(levels);
  // With 65 levels and an empty `inner` this gives 65 opening brackets followed by 65 closing
  // ones, which is valid JSON apart from its depth.
  return std::string(count, '[') + inner + std::string(count, ']');
}

std::string JsonOf(const std::string& bytes) {
  // Goes through the real decoder and writer, so the tests feed the import what an export produces
  // and notice when the two drift apart.
  std::ostringstream out;
  WriteSetupJson(out, "a.stg", DecodeSetup(bytes).value(), true);
  return out.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is changed, so "value": 50 means the one of LF Tire. A missing match
  // throws, because a case whose edit did nothing would test the unchanged JSON.
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("not in the JSON: " + from);
  return text.replace(at, from.size(), to);
}

TEST(SetupImport, GivesTheBytesOfTheExportedSetup) {
  // The values sit at the edges of their storage: 65535 is the most a 2-byte compound holds, and
  // -2147483648 the least a 4-byte parameter holds. The comment has a line break and a character
  // beyond ASCII, and the name field a control character, so each has to survive the JSON text.
  const std::string bytes =
      SetupBytes({{5, "-250"}, {28, "65535"}, {14, "-2147483648"}}, "line 1\r\nCaf\xC3\xA9", "A\x01Z");
  EXPECT_EQ(ImportSetupJson(JsonOf(bytes)).value(), bytes);
}

TEST(SetupImport, AcceptsTheDumpsFormWithoutSchemaAndOtherwiseLaidOut) {
  const std::string bytes = SetupBytes({{12, "1800"}});
  // Takes out the whole line with its comma, so the rest stays valid JSON.
  const std::string json = Replaced(JsonOf(bytes), "  \"schema\": 1,\n", "");
  EXPECT_EQ(ImportSetupJson(json).value(), bytes);
  // The parameters in another order, and "real" written without its zeros.
  std::string reordered =
      Replaced(json, "{\"field\": 0,", "{\"real\": 50, \"name\": \"LF Tire\", \"value\": 50}, {\"field\": 0,");
  // The first step put a new LF Tire entry in front of the exported one, and this step removes the
  // exported one, so the name is not given twice. What remains has "real" before "name" and no
  // "field" or "decimals", which shows that those two may be left out.
  reordered =
      Replaced(reordered, "{\"field\": 0, \"name\": \"LF Tire\", \"value\": 50, \"decimals\": 0, \"real\": 50},", "");
  reordered = Replaced(reordered, "\"real\": 0.80", "\"real\": 0.8");
  EXPECT_EQ(ImportSetupJson(reordered).value(), bytes);
}

TEST(SetupImport, ReadsAFileSavedWithAByteOrderMark) {
  const std::string bytes = SetupBytes({{12, "1800"}}, "line 1\r\nCaf\xC3\xA9");
  // The bytes EF BB BF are the UTF-8 byte order mark. The comment behind it still has to come back
  // unchanged.
  EXPECT_EQ(ImportSetupJson("\xEF\xBB\xBF" + JsonOf(bytes)).value(), bytes);
}

TEST(SetupImport, RefusesWhatIsNoValidSetupWithOneMessage) {
  const std::string good = JsonOf(SetupBytes());
  // A comment saved as Latin-1: its byte E9 starts a UTF-8 sequence that
  // the closing quote after it breaks.
  const std::string latin1 = Replaced(good, "\"comment\": \"\"", "\"comment\": \"Caf\xE9\"");
  // The added key goes in front of "file", which makes the export's own "comment" the second one.
  // That is why the expected offset is searched from the end.
  const std::string commentTwice = Replaced(good, "\"file\": ", "\"comment\": \"x\", \"file\": ");
  // The value of "file" becomes 65 nested arrays. Together with the setup's object that is 66 open
  // levels at the innermost bracket, where the refusal is expected.
  const std::string deep = Replaced(good, "\"file\": \"a.stg\"", "\"file\": " + Nested(65, ""));
  struct Case {
    std::string json;
    std::string message;
  };
  // Nearly every case is a good export with one edit, so that one message fits. Offsets count from
  // 0: in {"parameters": [} the bracket is at 15 and the stray brace at 16. For the doubled
  // "value", the first key with its number and comma takes 12 characters and a space follows, so
  // the second key opens at 13 and its closing quote is at 19. Whole numbers are judged by how
  // they are written: 5e1 equals 50 and is still refused. The range cases sit one step outside the
  // limits, such as 65536 and -1 for a compound.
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
      {latin1, "not a JSON setup: at offset " + std::to_string(latin1.find('\xE9') + 1) +
                   ": syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      // At the closing quote of the second "comment".
      {commentTwice, "not a JSON setup: at offset " + std::to_string(commentTwice.rfind("\"comment\"") + 8) +
                         ": the key \"comment\" is given twice"},
      {Replaced(good, "\"value\": 50,", "\"value\": 50, \"value\": 60,"),
       "not a JSON setup: at offset " + std::to_string(good.find("\"value\": 50,") + 19) +
           ": the key \"value\" is given twice"},
      // At the bracket of the 65th array, which lies inside 64 arrays and the setup's object.
      {deep, "not a JSON setup: at offset " + std::to_string(deep.find('[') + 64) + ": nested too deeply"},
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
    // Stops the test if a case is accepted, since there would be no error to read on the next
    // line. The message tells which case it was.
    ASSERT_FALSE(imported) << c.message;
    EXPECT_EQ(imported.error(), c.message);
  }
}

// The numbers of the user's locale for one test, put back after it: strtod
// would read "-2.50" as -2 where the decimal separator is a comma.
class SetupImportUnderADecimalComma : public ::testing::Test {
 protected:
  void SetUp() override {
    // Called with a null pointer, setlocale only reports the current setting. It comes before the
    // skips below because TearDown runs after a skipped SetUp too and needs the name.
    before_ = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here (see locale -a)";
    // A system may accept the locale name and still use a point, and then the test would prove
    // nothing.
    if (std::string_view(std::localeconv()->decimal_point) != ",") {
      GTEST_SKIP() << "de_DE.UTF-8 here has no decimal comma";
    }
  }
  // The locale belongs to the whole process, so without this the later tests would run with a
  // decimal comma.
  void TearDown() override { std::setlocale(LC_NUMERIC, before_.c_str()); }

 private:
  // A copy, not the pointer from setlocale, because a later setlocale call may overwrite that
  // text.
  std::string before_;
};

TEST_F(SetupImportUnderADecimalComma, ComparesRealValuesAsWritten) {
  // The export is written under the comma locale as well. If it wrote -2,70, the replacements
  // below would not find their text and would throw.
  const std::string good = JsonOf(SetupBytes());
  EXPECT_TRUE(ImportSetupJson(good));
  EXPECT_TRUE(ImportSetupJson(Replaced(good, "\"real\": -2.70", "\"real\": -2.7")));
  // A reader that stops at the point would take both -2.50 and -2.70 as -2 and see no difference.
  // The value -270 with 2 decimals is -2.70, so the edit has to be refused.
  const auto changed = ImportSetupJson(Replaced(good, "\"real\": -2.70", "\"real\": -2.50"));
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error(), "parameter \"RF Camber\": \"real\" is -2.50, but the value -270 is -2.70");
}

}  // namespace
}  // namespace gridvane
