// gridvane-script's setup codes: every generated setup the comments box can
// hold, pasted as a chat message, saved and copied again, comes back byte
// for byte; a changed code and a text without one change nothing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/full_path.h"
#include "common/json_text.h"
#include "script/script_driver.h"
#include "setupfile/file_layout.h"
#include "setupfile/save_path.h"
#include "sharing/setup_code.h"
#include "support/code_setups.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane {
namespace {

std::string State(ScriptDriver& driver, const std::string& keys) {
  std::ostringstream out;
  EXPECT_EQ(driver.Execute("state " + keys, out), std::nullopt);
  return out.str();
}

TEST(ScriptSetupCode, PasteSaveAndCopyGiveEverySetupBackByteForByte) {
  testing::TempFolder folder;
  int count = 0;
  for (const testing::CodeSetup& setup : testing::CodeSetups()) {
    if (!testing::CommentsBoxKeeps(setup)) continue;
    ScriptDriver driver;
    std::ostringstream out;
    const std::string chat = "Here:\r\nSetup code: " + SetupCode(setup.bytes) + "\r\nenjoy";
    ASSERT_EQ(driver.Execute("paste " + JsonString(chat), out), std::nullopt);
    EXPECT_EQ(State(driver, "messages"), "{\"messages\":[]}\n") << setup.what;
    const std::string path = FullPath(folder.Path("PASTE" + std::to_string(count++) + ".STG"));
    ASSERT_EQ(driver.Execute("save " + path, out), std::nullopt);
    std::string expected = setup.bytes;
    expected.replace(kNameOffset, kNameLength, SaveNameField(path).value());
    EXPECT_EQ(testing::ReadBytes(path), expected) << setup.what;
    ASSERT_EQ(driver.Execute("copy-code", out), std::nullopt);
    EXPECT_EQ(State(driver, "clipboard"), "{\"clipboard\":" + JsonString(SetupCode(expected)) + "}\n") << setup.what;
  }
  EXPECT_GT(count, 0);
}

TEST(ScriptSetupCode, APasteIsOneStepToUndoAndARefusedOneChangesNothing) {
  ScriptDriver driver;
  std::ostringstream out;
  ASSERT_EQ(driver.Execute("copy-code", out), std::nullopt);
  const std::string plain = State(driver, "clipboard");
  std::string code = SetupCode(testing::WithStoredValue(testing::DefaultSetupBytes(), 13, 77));  // LF Tire
  ASSERT_EQ(driver.Execute("paste " + JsonString(code), out), std::nullopt);
  const std::string pasted = State(driver, "fields.0 undo");
  EXPECT_NE(pasted.find("\"text\":\"77\""), std::string::npos) << pasted;
  EXPECT_NE(pasted.find("\"changed\":true"), std::string::npos) << pasted;
  EXPECT_NE(pasted.find("\"undo\":1"), std::string::npos) << pasted;
  ASSERT_EQ(driver.Execute("undo", out), std::nullopt);
  ASSERT_EQ(driver.Execute("copy-code", out), std::nullopt);
  EXPECT_EQ(State(driver, "clipboard"), plain);

  code[10] = code[10] == 'A' ? 'B' : 'A';
  ASSERT_EQ(driver.Execute("paste " + JsonString("Setup code: " + code), out), std::nullopt);
  ASSERT_EQ(driver.Execute("paste \"no code at all\"", out), std::nullopt);
  EXPECT_EQ(State(driver, "fields.0 undo messages"),
            "{\"fields.0\":{\"text\":\"50\",\"colour\":\"FFFFFF\",\"changed\":false,\"other\":null},\"undo\":0,"
            "\"messages\":[{\"text\":\"The text holds a setup code that is damaged: a character in it was changed, "
            "added or lost.\",\"title\":\"Paste Setup\",\"icon\":\"exclamation\"},{\"text\":\"The text holds no setup "
            "code (a word that begins with GV1).\",\"title\":\"Paste Setup\",\"icon\":\"exclamation\"}]}\n");
  EXPECT_EQ(driver.Execute("paste not-json", out), "paste needs a JSON string literal, or nothing for the clipboard");
}

TEST(ScriptSetupCode, CopyLinkIsTheSchemeAndTheCode) {
  ScriptDriver driver;
  std::ostringstream out;
  ASSERT_EQ(driver.Execute("copy-link", out), std::nullopt);
  // A new window's comments box holds "a", a line end, "a" and a line end.
  const std::string fresh = testing::WithNameAndComment(testing::DefaultSetupBytes(), "", "a\ra\r");
  EXPECT_EQ(State(driver, "clipboard"), "{\"clipboard\":" + JsonString("gridvane:" + SetupCode(fresh)) + "}\n");
  // The clipboard's link pastes back as it is.
  ASSERT_EQ(driver.Execute("paste", out), std::nullopt);
  EXPECT_EQ(State(driver, "undo messages"), "{\"undo\":0,\"messages\":[]}\n");
}

}  // namespace
}  // namespace gridvane
