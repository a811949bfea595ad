#include "history/change_summary.h"

#include <gtest/gtest.h>

#include "setupfile/setup_codec.h"
#include "store_fixture.h"

namespace gridvane {
namespace {

using history_fixture::SetupBytes;

SetupContent Content(const std::string& bytes) { return DecodeSetup(bytes).value(); }

TEST(ChangeSummary, SaysWhatChangedInRealUnits) {
  struct Case {
    const char* what;
    std::string earlier;
    std::string later;
    const char* summary;
  };
  const Case cases[] = {
      {"scaled and unscaled fields in field order", SetupBytes(), SetupBytes({{12, "1800"}, {5, "-250"}}, "fast"),
       "RF Camber +0.20, Rear Weight +50, comment changed"},
      {"a decrease carries its minus", SetupBytes(), SetupBytes({{15, "950"}, {8, "85"}}),
       "LF Shock -5, 1st Gear -0.30"},
      {"thousandths", SetupBytes(), SetupBytes({{32, "1250"}}), "Stagger +0.250"},
      {"a 2-byte field", SetupBytes(), SetupBytes({{28, "2"}}), "LF Compound +1"},
      {"the whole 4-byte range", SetupBytes({{14, "-2147483648"}}), SetupBytes({{14, "2147483647"}}),
       "Cross Weight +4294967295"},
      {"only the comment", SetupBytes({}, "a"), SetupBytes({}, "b"), "comment changed"},
      {"only the name field", SetupBytes({}, "", "A"), SetupBytes({}, "", "B"), "name field changed"},
      {"nothing a person sees", SetupBytes(), SetupBytes(), "no parameter changed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeSummary(Content(c.earlier), Content(c.later)), c.summary) << c.what;
    // Shown in English, the kept summary reads as it was written.
    EXPECT_EQ(ShownChangeSummary(c.summary), c.summary) << c.what;
  }
}

TEST(ChangeSummary, ShownLeavesAPartItDoesNotKnowAsItIs) {
  EXPECT_EQ(ShownChangeSummary("RF Camber +0.20, Rear Wing +3, a note"), "RF Camber +0.20, Rear Wing +3, a note");
  EXPECT_EQ(ShownChangeSummary(""), "");
}

TEST(ChangeSummary, TheFirstVersionSaysSo) {
  EXPECT_EQ(ChangeSummary(std::nullopt, Content(SetupBytes({{5, "-250"}}))), "first version");
}

}  // namespace
}  // namespace gridvane
