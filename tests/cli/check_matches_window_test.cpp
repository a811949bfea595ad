// gridvane-cli check against the window: for every fixture and track, the
// colours it prints are the ones the editor shows after "&Open" of the same
// file with the same track in the track box.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli_fixture.h"
#include "cli/check_command.h"
#include "editor/editor.h"
#include "editor/headless_platform.h"

namespace gridvane::cli {
namespace {

using testing::RunInProcess;
using testing::TempFolder;

// The field texts of the fixtures: the defaults, then each field in turn at
// the edges of its range, just past them, off its step and at 0 and -1.
std::vector<std::array<std::string, kFieldCount>> FixtureTexts() {
  std::vector<std::array<std::string, kFieldCount>> all = {testing::DefaultTexts()};
  for (int field = 0; field < kFieldCount; ++field) {
    const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
    std::set<double> values = {row.min, row.max, row.min - 1, row.max + 1, row.min + 1, 0, -1, 5, 400, 1500};
    for (const double value : values) {
      if (value < (row.width == 2 ? 0 : -2147483648.0)) continue;
      auto texts = testing::DefaultTexts();
      std::ostringstream text;
      text << static_cast<long long>(value);
      texts[static_cast<std::size_t>(field)] = text.str();
      all.push_back(texts);
    }
  }
  return all;
}

struct CheckedFile {
  std::string track;  // "" for none
  std::vector<std::string> texts;
  std::vector<std::string> colours;
};

// The track and the 33 field lines of one file's report.
CheckedFile ParseReport(const std::string& path, const std::string& report) {
  std::istringstream lines(report);
  std::string line;
  std::getline(lines, line);
  CheckedFile checked;
  const std::string trackPrefix = path + ": track ";
  if (line.rfind(trackPrefix, 0) == 0) {
    checked.track = line.substr(trackPrefix.size(), line.rfind(" (") - trackPrefix.size());
  } else {
    EXPECT_EQ(line, path + ": no track (front spoiler and stagger are judged against 0)");
  }
  // "  " name (15, left) text (11, right) "  " colour
  for (int field = 0; field < kFieldCount && std::getline(lines, line); ++field) {
    std::string text = line.substr(2 + 15, 11);
    text.erase(0, text.find_first_not_of(' '));
    checked.texts.push_back(text);
    checked.colours.push_back(line.substr(2 + 15 + 11 + 2));
  }
  return checked;
}

TEST(CheckMatchesWindow, EveryFixtureAtEveryTrackGivesTheWindowsColours) {
  TempFolder folder;
  const auto fixtures = FixtureTexts();
  std::set<std::string> seen;  // the fixtures show every colour
  for (const char* place : {"atlanta/", "bristol/", "plain/"}) {
    for (std::size_t n = 0; n < fixtures.size(); ++n) {
      const std::string path = folder.Write(place + std::to_string(n) + ".stg", testing::SetupBytes(fixtures[n]));
      for (const std::vector<std::string>& options : {std::vector<std::string>{},
                                                      std::vector<std::string>{"--track", "Bristol"}}) {
        std::vector<std::string> args = {"check", path};
        args.insert(args.end(), options.begin(), options.end());
        const auto run = RunInProcess(args);
        ASSERT_EQ(run.err, "");
        const CheckedFile checked = ParseReport(path, run.out);
        ASSERT_EQ(checked.colours.size(), static_cast<std::size_t>(kFieldCount)) << run.out;

        // The window: "&Open" of the file, then the track box set to the
        // same track when the path gave another one (or none).
        WindowState window;
        RecordingToolkit toolkit;
        ScriptedDialog dialog;
        SystemFileSystem files;
        Editor editor(window, toolkit, dialog, files);
        editor.Form_Load();
        dialog.answer = path;
        editor.mnuOpen_Click();
        window.SetTrackText(checked.track);
        for (int field = 0; field < kFieldCount; ++field) {
          const auto k = static_cast<std::size_t>(field);
          SCOPED_TRACE(::testing::Message() << path << " track '" << checked.track << "' field " << field);
          EXPECT_EQ(checked.texts[k], window.FieldText(field));
          EXPECT_EQ(checked.colours[k], ColourName(window.FieldColour(field)));
        }
        seen.insert(checked.colours.begin(), checked.colours.end());
      }
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"white", "red", "light grey", "dark grey"}));
}

}  // namespace
}  // namespace gridvane::cli
