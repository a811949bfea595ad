// The window as it is created and as its load notification leaves it.

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace gridvane::testing {
namespace {

// Checks the window's texts and colours as WindowState creates them, then as Form_Load leaves
// them. The Loaded fixture joins an Editor to a window, a fake toolkit and a fake dialog, and each
// of its tests calls Form_Load itself, because constructing the editor selects no field and fills
// no labels. A second, untouched WindowState supplies the texts the load must preserve. The last
// test destroys the editor before its window.
TEST(StartUp, WindowIsCreatedWithTheDesignedValues) {
  const WindowState window;
  const char* texts[kFieldCount] = {"50",  "50",  "50",  "50",  "80",  "-270", "0",    "0",    "90",   "90",   "90",
                                    "90",  "1750", "1900", "10", "980", "780",  "450",  "370",  "320",  "280",  "5",
                                    "0",   "350", "4000", "9",   "2200", "0",   "1",    "1",    "0",    "0",    "1000"};
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(window.FieldText(i), texts[i]) << "field " << i;
    const bool darkGrey = (i >= 6 && i <= 7) || (i >= 19 && i <= 22) || (i >= 26 && i <= 32);
    const Colour designed = darkGrey ? kDarkGrey : i == 23 ? kWhite : kDefaultColour;
    EXPECT_EQ(window.FieldColour(i), designed) << "field " << i;
  }
  EXPECT_EQ(window.InputText(), "");
  EXPECT_EQ(window.ViewText(), "");
  EXPECT_EQ(window.PartCaption(), "");
  EXPECT_EQ(window.TrackText(), "Atlanta");
  EXPECT_EQ(window.MemoText(), "a\r\na\r\n");
}

class Loaded : public ::testing::Test {
 protected:
  Loaded() : editor(window, toolkit, dialog, files) {}
  WindowState window;
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  // Declared last, so it is built after the objects it is given and destroyed before them.
  Editor editor;
};

TEST_F(Loaded, PlacesTheWindowTopThenLeftAndMovesNoFocus) {
  EXPECT_EQ(editor.CurrentField(), -1);
  editor.Form_Load();
  EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"top 10", "left 10"}));
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_FALSE(editor.Ended());
}

TEST_F(Loaded, ValidatesEveryFieldAndSelectsTheStagger) {
  const WindowState designed;
  editor.Form_Load();
  for (int i = 0; i < kFieldCount; ++i) {
    EXPECT_EQ(window.FieldText(i), designed.FieldText(i)) << "no default text needs a correction: field " << i;
    // Field 26 is left out here although it is created dark grey: the load turns it white.
    const bool lightGrey = (i >= 6 && i <= 7) || (i >= 19 && i <= 22) || (i >= 27 && i <= 32);
    EXPECT_EQ(window.FieldColour(i), lightGrey ? kLightGrey : kWhite) << "field " << i;
  }
  // Fields are validated in index order, so the last one, 32, stays current and its text fills the
  // edit box.
  EXPECT_EQ(editor.CurrentField(), 32);
  EXPECT_EQ(editor.SwitchingField(), 0);
  EXPECT_EQ(window.InputText(), "1000");
  // 1000 is 3 * 256 + 232, hex 3E8, shown as four bytes with the highest first.
  EXPECT_EQ(window.ViewText(), " 00 00 03 E8");
  EXPECT_EQ(window.PartCaption(), "Stagger      (3 decimal places not shown)");
  EXPECT_EQ(window.TrackText(), "Atlanta");
  EXPECT_EQ(window.MemoText(), "a\r\na\r\n");
  // 33 validations, and one more for each of the 24 fields whose text
  // differs from the one before it (the edit box starts empty).
  EXPECT_EQ(editor.ValidationCount(), 57);
  EXPECT_EQ(window.DeepestInputChange(), 1);
}

TEST_F(Loaded, CatalogueIsFilledByTheLoad) {
  // The labels come from Form_Load, not from the constructor.
  EXPECT_EQ(editor.Constants().FieldLabel(32), "");
  editor.Form_Load();
  EXPECT_EQ(editor.Constants().FieldLabel(0), "LF Tire");
  EXPECT_EQ(editor.Constants().TrackName(16), "Watkins Glen");
}

TEST(EditorLifetime, WindowThatOutlivesTheEditorRunsNoHandler) {
  WindowState window;
  FakeToolkit toolkit;
  FakeDialog dialog;
  SystemFileSystem files;
  {
    // The inner block ends the editor's life first, so the texts set below reach a window with no
    // editor behind it.
    Editor editor(window, toolkit, dialog, files);
    editor.Form_Load();
  }
  window.SetInputText("12x");
  window.SetTrackText("Bristol");
  EXPECT_EQ(window.InputText(), "12x");  // no filter ran
  EXPECT_EQ(window.FieldText(32), "1000");
  EXPECT_EQ(window.FieldColour(32), kLightGrey);  // no full validation ran
}

}  // namespace
}  // namespace gridvane::testing
