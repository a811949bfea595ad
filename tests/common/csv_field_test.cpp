#include "common/csv_field.h"

#include <gtest/gtest.h>

namespace gridvane {
namespace {

TEST(CsvField, QuotesOnlyAFieldThatNeedsIt) {
  const struct {
    const char* what;
    std::string_view text;
    const char* field;
  } cases[] = {
      {"a name", "RF Camber", "RF Camber"},
      {"a number", "-2.50", "-2.50"},
      {"empty", "", ""},
      {"blanks and a semicolon", " a; b ", " a; b "},
      {"a comma", "race, short", "\"race, short\""},
      {"a quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
      {"only a quote", "\"", "\"\"\"\""},
      {"a line feed", "one\ntwo", "\"one\ntwo\""},
      {"a CR alone", "one\rtwo", "\"one\rtwo\""},
      {"CR LF and a comma", "loose,\r\non exit", "\"loose,\r\non exit\""},
      {"a Latin-1 letter", "caf\xE9", "caf\xE9"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.what;
}

}  // namespace
}  // namespace gridvane
