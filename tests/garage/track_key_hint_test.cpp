#include "garage/track_key_hint.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/track_lookup.h"

namespace gridvane {
namespace {

// Every track with its key, in the order they are searched for, and the
// mistake the hint warns of: a folder named after the track.
TEST(TrackKeyHint, TellsThatTheKeyFindsTheTrackAndListsEveryKey) {
  EXPECT_EQ(TrackKeysText(),
            "A setup's track is found in its path by the track's key, not by its name:\n"
            "the first track, in the order below, whose key occurs anywhere in the path\n"
            "(a folder's name or the file's), in any case.\n"
            "A folder named \"chrltte\" gives Charlotte; one named \"Charlotte\" gives none.\n"
            "\n"
            "  KEY        TRACK\n"
            "  atlanta    Atlanta\n"
            "  bristol    Bristol\n"
            "  chrltte    Charlotte\n"
            "  darlingt   Darlington\n"
            "  dover      Dover\n"
            "  nwenglnd   Loudon\n"
            "  mrtnsvil   Martinsville\n"
            "  michigan   Michigan\n"
            "  wilkes     N. Wilkes\n"
            "  phoenix    Phoenix\n"
            "  pocono     Pocono\n"
            "  richmon    Richmond\n"
            "  rocking    Rockingham\n"
            "  searspt    Sears Point\n"
            "  taladega   Talladega\n"
            "  watglen    Watkins Glen\n");
  EXPECT_EQ(NoTrackHint(), "No track's key is in this setup's path.\n" + TrackKeysText());
}

// What the hint says of the folders is what the window and the list do.
TEST(TrackKeyHint, TheExampleIsHowPathsAreRecognised) {
  const struct {
    const char* path;
    const char* track;
  } cases[] = {
      {"/home/me/setups/Charlotte/race.stg", ""},
      {"/home/me/setups/chrltte/race.stg", "Charlotte"},
      {"/home/me/setups/Charlotte chrltte/race.stg", "Charlotte"},
      {"/home/me/setups/CHRLTTE/race.stg", "Charlotte"},
  };
  for (const auto& c : cases) EXPECT_EQ(kCatalogue.TrackName(TrackFromPath(kCatalogue, c.path)), c.track) << c.path;
}

// The hint is read in a terminal and in a tooltip: no line runs past 76 characters.
TEST(TrackKeyHint, NoLineIsLongerThanATerminalsWidth) {
  std::istringstream lines(NoTrackHint());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 76u) << line;
}

}  // namespace
}  // namespace gridvane
