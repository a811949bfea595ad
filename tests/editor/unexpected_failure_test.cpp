// A failure that escapes a file command (a dialog that breaks, an
// allocation that fails inside the file access) is told to the user, and
// the editor carries on. A cancelled dialog stays silent (file_commands_test).

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "support/fake_file_system.h"

namespace gridvane::testing {
namespace {

TEST(UnexpectedFailure, AFileCommandTellsWhatEscapedItAndTheEditorCarriesOn) {
  TempFolder folder;
  const std::string path = folder.File("BRISTOL/b.stg");
  struct Case {
    const char* name;
    bool brokenDialog;
    void (*command)(Editor&, const std::string&);
    const char* text;
  } cases[] = {
      {"open, the dialog breaks", true, [](Editor& e, const std::string&) { e.mnuOpen_Click(); },
       "Unexpected error: the dialog could not be made"},
      {"save, the dialog breaks", true, [](Editor& e, const std::string&) { e.mnuSave_Click(); },
       "Unexpected error: the dialog could not be made"},
      {"open, the file access breaks", false, [](Editor& e, const std::string&) { e.mnuOpen_Click(); },
       "Unexpected error: std::bad_alloc"},
      {"save, the file access breaks", false, [](Editor& e, const std::string&) { e.mnuSave_Click(); },
       "Unexpected error: std::bad_alloc"},
      {"open from outside, the file access breaks", false, [](Editor& e, const std::string& p) { e.OpenPath(p); },
       "Unexpected error: std::bad_alloc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteWhole(path, "the file as it was");
    WindowState window;
    FakeToolkit toolkit;
    FakeDialog working;
    FakeDialog broken;
    broken.failure = "the dialog could not be made";
    // Every step of the file access runs out of memory.
    FakeFileSystem files;
    files.FailEveryStep(FakeFileSystem::Fault::OutOfMemory);
    Editor editor(window, toolkit, c.brokenDialog ? static_cast<FileDialog&>(broken) : working, files);
    editor.Form_Load();
    working.answers.push_back(path);
    toolkit.messages.clear();

    c.command(editor, path);
    EXPECT_EQ(toolkit.messages, (std::vector<Notice>{{c.text, "Gridvane", NoticeIcon::Exclamation}}));
    EXPECT_FALSE(editor.Ended());
    EXPECT_EQ(ReadBytes(path), "the file as it was");

    // The editor goes on as before.
    editor.txtF_Click(13);
    editor.cmdUp_Click();
    EXPECT_EQ(window.InputText(), "1905");
    EXPECT_EQ(window.FieldText(13), "1905");
  }
}

}  // namespace
}  // namespace gridvane::testing
