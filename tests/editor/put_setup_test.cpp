// A setup's values and comment put into the boxes (an imported setup, a
// kept version): one undo step, every value through the edit box as
// typing puts it there, the opened values, the track and the files left
// as they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/edit_session.h"
#include "editor_fixture.h"
#include "hand_made_setup.h"
#include "setupfile/setup_codec.h"
#include "support/fake_file_system.h"

namespace gridvane::testing {
namespace {

const std::string kOpenedPath = "/sim/BRISTOL/race.stg";

// Values unlike the opened setup's, several of them red (odd weights, a
// front spoiler that is not Bristol's) or dark grey, and a comment of two
// lines.
SetupContent PutContent() {
  SetupContent setup;
  for (int i = 0; i < kFieldCount; ++i) setup.values[static_cast<std::size_t>(i)] = 3 + 5 * i;
  setup.nameField = std::string("PUT.STG\0", 8);
  setup.comment = "loose\r\non exit";
  return setup;
}

// A session on files in memory that has opened kOpenedPath (Bristol).
struct PutDesk {
  PutDesk() : session(toolkit, dialog, files) {
    files.Put(kOpenedPath, SetupBytes(50, "soft", "tail"));
    session.Start();
    dialog.answers.push_back(kOpenedPath);
    session.Open();
  }
  Snapshot Snap() const { return testing::Snap(session.Window(), session.Core()); }

  FakeToolkit toolkit;
  FakeDialog dialog;
  FakeFileSystem files;
  EditSession session;
};

TEST(PutSetup, ShowsWhatOpeningTheSameSetupShows) {
  const SetupContent setup = PutContent();
  const auto bytes = EncodeSetup(setup.values, setup.comment, setup.nameField);
  ASSERT_TRUE(bytes);

  PutDesk opened;
  opened.files.Put("/sim/BRISTOL/put.stg", *bytes);
  opened.dialog.answers.push_back("/sim/BRISTOL/put.stg");
  opened.session.Open();
  PutDesk put;
  put.session.PutSetup(setup);

  const Snapshot expected = opened.Snap();
  const Snapshot shown = put.Snap();
  EXPECT_EQ(shown.texts, expected.texts);
  EXPECT_EQ(shown.colours, expected.colours);
  EXPECT_EQ(shown.memo, expected.memo);
  EXPECT_EQ(shown.track, "Bristol");
  EXPECT_TRUE(put.toolkit.messages.empty());
}

TEST(PutSetup, IsOneUndoStepThatMarksEveryBoxItChangedAndWritesNothing) {
  PutDesk desk;
  desk.session.ClickField(7);
  const Snapshot before = desk.Snap();
  const std::size_t steps = desk.session.UndoCount();
  desk.files.ResetCounts();

  desk.session.PutSetup(PutContent());
  const Snapshot after = desk.Snap();
  EXPECT_EQ(desk.session.UndoCount(), steps + 1);
  EXPECT_EQ(after.current, 7);  // the selection stays
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(desk.session.FieldChanged(i),
              after.texts[static_cast<std::size_t>(i)] != before.texts[static_cast<std::size_t>(i)])
        << "field " << i;
    EXPECT_EQ(desk.session.OpenedText(i), before.texts[static_cast<std::size_t>(i)]) << "field " << i;
  }
  EXPECT_TRUE(desk.session.MemoChanged());
  EXPECT_EQ(desk.files.WriteOpens(), 0);
  EXPECT_EQ(desk.files.Bytes(kOpenedPath), SetupBytes(50, "soft", "tail"));

  desk.session.Undo();
  const Snapshot undone = desk.Snap();
  EXPECT_EQ(undone.texts, before.texts);
  EXPECT_EQ(undone.colours, before.colours);
  EXPECT_EQ(undone.memo, before.memo);
  EXPECT_EQ(undone.current, 7);
  EXPECT_FALSE(desk.session.AnyChanged());

  desk.session.Redo();
  EXPECT_EQ(desk.Snap().texts, after.texts);
  EXPECT_EQ(desk.Snap().memo, "loose\r\non exit");
}

TEST(PutSetup, OfTheSetupTheBoxesHoldIsNoStep) {
  PutDesk desk;
  auto setup = DecodeSetup(SetupBytes(50, "soft"));
  ASSERT_TRUE(setup);
  const Snapshot before = desk.Snap();
  desk.session.PutSetup(*setup);
  EXPECT_EQ(desk.session.UndoCount(), 0u);
  EXPECT_EQ(desk.Snap(), before);
}

TEST(PutSetup, ARevertAllAfterItPutsTheOpenedSetupBack) {
  PutDesk desk;
  const Snapshot before = desk.Snap();
  desk.session.PutSetup(PutContent());
  desk.session.RevertAll();
  EXPECT_EQ(desk.Snap().texts, before.texts);
  EXPECT_EQ(desk.Snap().memo, before.memo);
  EXPECT_FALSE(desk.session.AnyChanged());
  EXPECT_EQ(desk.session.UndoCount(), 2u);
}

}  // namespace
}  // namespace gridvane::testing
