// Lap times and lap counts as racers type them.

#include "history/lap_time.h"

#include <gtest/gtest.h>

#include <string>

#include "common/translation.h"

namespace gridvane {
namespace {

TEST(LapTime, ReadsWhatRacersWrite) {
  const struct {
    const char* text;
    std::int64_t ms;
  } cases[] = {
      {"15.432", 15432},   {"1:02.345", 62345}, {" 1:02.345 ", 62345}, {"15.4", 15400},
      {"15", 15000},       {"0:59.999", 59999}, {"59:59.999", 3599999}, {"0.001", 1},
      {"2:00", 120000},    {"01:02.3", 62300},
  };
  for (const auto& c : cases) {
    const auto ms = ParseLapTime(c.text);
    ASSERT_TRUE(ms) << c.text << ": " << ms.error();
    EXPECT_EQ(*ms, c.ms) << c.text;
  }
}

TEST(LapTime, RefusesWhatIsNoLapTimeAndSaysWhy) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"1:75.000", "\"1:75.000\" is no lap time: the seconds after the minutes run to 59.999"},
      {"0", "\"0\" is no lap time: a lap takes longer"},
      {"0:00.000", "\"0:00.000\" is no lap time: a lap takes longer"},
      {"abc", "\"abc\" is no lap time: write 15.432 or 1:02.345"},
      {"", "Type the best lap: 15.432 or 1:02.345"},
      {"   ", "Type the best lap: 15.432 or 1:02.345"},
      {"15.4321", "\"15.4321\" is no lap time: write 15.432 or 1:02.345"},
      {"-15.432", "\"-15.432\" is no lap time: write 15.432 or 1:02.345"},
      {"15.", "\"15.\" is no lap time: write 15.432 or 1:02.345"},
      {"1:2:3", "\"1:2:3\" is no lap time: write 15.432 or 1:02.345"},
      {":15.432", "\":15.432\" is no lap time: write 15.432 or 1:02.345"},
      {"15,432", "\"15,432\" is no lap time: write 15.432 or 1:02.345"},
      {"60:00.000", "\"60:00.000\" is no lap time: a lap takes less than an hour"},
      {"3600", "\"3600\" is no lap time: a lap takes less than an hour"},
  };
  for (const auto& c : cases) {
    const auto ms = ParseLapTime(c.text);
    ASSERT_FALSE(ms) << c.text << " read as " << *ms;
    EXPECT_EQ(ms.error(), c.reason) << c.text;
  }
}

TEST(LapTime, IsWrittenAsRacersWriteItAndReadBackTheSame) {
  const struct {
    std::int64_t ms;
    const char* text;
  } cases[] = {{15432, "15.432"}, {62345, "1:02.345"}, {60000, "1:00.000"}, {1, "0.001"},
               {59999, "59.999"}, {3599999, "59:59.999"}, {605050, "10:05.050"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LapTimeText(c.ms), c.text);
    EXPECT_EQ(ParseLapTime(LapTimeText(c.ms)).value(), c.ms);
  }
}

// A language with a decimal comma: people read and type "1:02,345", while
// what programs read keeps the "." and refuses the comma.
TEST(LapTime, FollowsTheLanguagesDecimalPointForPeopleOnly) {
  InstallTranslation(nullptr, ",");
  EXPECT_EQ(ShownLapTime(62345), "1:02,345");
  EXPECT_EQ(ShownLapTime(15400), "15,400");
  EXPECT_EQ(LapTimeText(62345), "1:02.345");
  const struct {
    const char* text;
    std::int64_t ms;
  } typed[] = {{"1:02,345", 62345}, {"1:02.345", 62345}, {" 15,4 ", 15400}, {"15", 15000}};
  for (const auto& c : typed) {
    const auto ms = ParseShownLapTime(c.text);
    ASSERT_TRUE(ms) << c.text << ": " << ms.error();
    EXPECT_EQ(*ms, c.ms) << c.text;
  }
  for (const char* bad : {"15,", "15,4321", "1:02,3.4", "1,02:345"}) EXPECT_FALSE(ParseShownLapTime(bad)) << bad;
  EXPECT_FALSE(ParseLapTime("1:02,345"));
  InstallTranslation(nullptr, ".");
  EXPECT_EQ(ShownLapTime(62345), "1:02.345");
  EXPECT_FALSE(ParseShownLapTime("1:02,345"));
}

TEST(LapCount, IsAWholeNumberFromOneUp) {
  EXPECT_EQ(ParseLapCount("12").value(), 12);
  EXPECT_EQ(ParseLapCount(" 1 ").value(), 1);
  for (const char* bad : {"0", "-3", "2.5", "many", "", "1e3"}) {
    const auto laps = ParseLapCount(bad);
    ASSERT_FALSE(laps) << bad;
    EXPECT_EQ(laps.error(), "\"" + std::string(bad) + "\" is no number of laps: write a whole number from 1 up");
  }
}

}  // namespace
}  // namespace gridvane
