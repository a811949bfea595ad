#include "history/history_key.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/utf8_path.h"

namespace gridvane {
namespace {

struct KeyCase {
  const char* what;
  const char* path;
  const char* key;
};

// Each case's key, and the key of that key: a key is its own key, so a
// path read back from the store finds its history again.
void ExpectKeys(const KeyCase* begin, const KeyCase* end, const char* currentFolder, PathStyle style) {
  for (const KeyCase* c = begin; c != end; ++c) {
    EXPECT_EQ(HistoryKey(c->path, currentFolder, style), c->key) << c->what << ": " << c->path;
    EXPECT_EQ(HistoryKey(c->key, currentFolder, style), c->key) << c->what << ": " << c->key;
  }
}

TEST(HistoryKey, PosixPathsAreMadeAbsoluteAndNormal) {
  const KeyCase cases[] = {
      {"already a key", "/a/b.stg", "/a/b.stg"},
      {"a dot", "/a/./b.stg", "/a/b.stg"},
      {"a doubled separator", "/a//b.stg", "/a/b.stg"},
      {"separators in front, doubled and tripled", "//a///b.stg", "/a/b.stg"},
      {"a name taken back", "/a/x/../b.stg", "/a/b.stg"},
      {"two names taken back", "/a/x/y/../../b.stg", "/a/b.stg"},
      {"a separator at the end", "/a/b/", "/a/b"},
      {"dots at the end", "/a/b/./.", "/a/b"},
      {"no climbing above the root", "/../../a.stg", "/a.stg"},
      {"the root", "/", "/"},
      {"the root by a long way", "//.//..//", "/"},
      {"relative", "b.stg", "/home/ann/setups/b.stg"},
      {"relative with a dot", "./b.stg", "/home/ann/setups/b.stg"},
      {"relative, one folder up", "../b.stg", "/home/ann/b.stg"},
      {"relative, past the root", "../../../../b.stg", "/b.stg"},
      {"relative, into a folder", "qual/../race/b.stg", "/home/ann/setups/race/b.stg"},
      {"empty: the current folder", "", "/home/ann/setups"},
      {"a backslash is part of a name", "a\\..\\b.stg", "/home/ann/setups/a\\..\\b.stg"},
      {"case is kept", "/Races/BRISTOL.STG", "/Races/BRISTOL.STG"},
      {"UTF-8 is kept", "/\xC3\x89lan/caf\xC3\xA9.stg", "/\xC3\x89lan/caf\xC3\xA9.stg"},
      {"bytes that are no UTF-8 are kept", "/a/\xE9t\xE9.stg", "/a/\xE9t\xE9.stg"},
      {"names of dots that are no dot", "/a/.../.b.stg", "/a/.../.b.stg"},
  };
  ExpectKeys(std::begin(cases), std::end(cases), "/home/ann/setups", PathStyle::Posix);
}

TEST(HistoryKey, PosixCurrentFolderIsMadeNormalToo) {
  EXPECT_EQ(HistoryKey("b.stg", "/home//ann/./x/..", PathStyle::Posix), "/home/ann/b.stg");
}

TEST(HistoryKey, WindowsPathsAreMadeAbsoluteNormalOneCaseAndOneSeparator) {
  const KeyCase cases[] = {
      {"already a key", "C:\\USERS\\ANN\\A.STG", "C:\\USERS\\ANN\\A.STG"},
      {"another case", "c:\\Users\\ann\\a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"forward separators", "C:/Users/Ann/a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"mixed separators", "C:\\Users/Ann\\a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"doubled separators and a dot", "C:\\\\Users\\/Ann\\.\\a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"a name taken back", "C:\\Users\\Ann\\x\\..\\a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"no climbing above the drive", "C:\\..\\..\\a.stg", "C:\\A.STG"},
      {"the drive's root", "C:\\", "C:\\"},
      {"a separator at the end", "C:\\Races\\", "C:\\RACES"},
      {"relative", "a.stg", "C:\\USERS\\ANN\\SETUPS\\A.STG"},
      {"relative, one folder up", "..\\a.stg", "C:\\USERS\\ANN\\A.STG"},
      {"relative with forward separators", "./race/../a.stg", "C:\\USERS\\ANN\\SETUPS\\A.STG"},
      {"empty: the current folder", "", "C:\\USERS\\ANN\\SETUPS"},
      {"from the current drive's root", "\\Races\\a.stg", "C:\\RACES\\A.STG"},
      {"from the current drive's root, forward", "/Races/a.stg", "C:\\RACES\\A.STG"},
      {"the current drive, relative", "c:a.stg", "C:\\USERS\\ANN\\SETUPS\\A.STG"},
      {"the current drive alone", "C:", "C:\\USERS\\ANN\\SETUPS"},
      {"another drive, relative: from its root", "D:a.stg", "D:\\A.STG"},
      {"another drive", "d:\\Races\\a.stg", "D:\\RACES\\A.STG"},
      {"a share", "\\\\Server\\Share\\Setups\\a.stg", "\\\\SERVER\\SHARE\\SETUPS\\A.STG"},
      {"a share, forward and doubled", "//server//share/Setups/a.stg", "\\\\SERVER\\SHARE\\SETUPS\\A.STG"},
      {"no climbing out of a share", "\\\\server\\share\\x\\..\\..\\..\\a.stg", "\\\\SERVER\\SHARE\\A.STG"},
      {"Latin-1 letters", "C:\\\xC3\x89lan\\caf\xC3\xA9.stg", "C:\\\xC3\x89LAN\\CAF\xC3\x89.STG"},
      {"letters with no upper case in Latin-1",
       "C:\\\xC3\xBF\\stra\xC3\x9F"
       "e.stg",
       "C:\\\xC3\xBF\\STRA\xC3\x9F"
       "E.STG"},
      {"other scripts keep their case", "C:\\\xCE\xB1.stg", "C:\\\xCE\xB1.STG"},
      {"bytes that are no UTF-8 are kept", "C:\\\xE9t\xE9.stg", "C:\\\xE9T\xE9.STG"},
  };
  ExpectKeys(std::begin(cases), std::end(cases), "C:\\Users\\Ann\\Setups", PathStyle::Windows);
}

TEST(HistoryKey, WindowsCurrentFolderOnAShare) {
  const KeyCase cases[] = {
      {"relative", "a.stg", "\\\\SRV\\SH\\DIR\\A.STG"},
      {"from the share's root", "\\a.stg", "\\\\SRV\\SH\\A.STG"},
      {"one folder up, and no further", "..\\..\\a.stg", "\\\\SRV\\SH\\A.STG"},
      {"a drive, relative: from its root", "C:a.stg", "C:\\A.STG"},
  };
  ExpectKeys(std::begin(cases), std::end(cases), "//srv/sh/dir/", PathStyle::Windows);
}

TEST(HistoryKey, WithNoCurrentFolderARelativePathIsNormalButRelative) {
  struct Case {
    PathStyle style;
    const char* path;
    const char* key;
  };
  const Case cases[] = {
      {PathStyle::Posix, "a/./../../b.stg", "../b.stg"},
      {PathStyle::Posix, "/a/../b.stg", "/b.stg"},
      {PathStyle::Windows, "a\\.\\..\\..\\b.stg", "..\\B.STG"},
      {PathStyle::Windows, "C:a.stg", "C:\\A.STG"},
  };
  for (const Case& c : cases) EXPECT_EQ(HistoryKey(c.path, "", c.style), c.key) << c.path;
}

TEST(HistoryKey, OnThisSystemIsTakenFromTheCurrentFolder) {
  const std::string current = Utf8FromPath(std::filesystem::current_path());
  EXPECT_EQ(HistoryKey("x/../b.stg"), HistoryKey(current + "/b.stg", "", kSystemPathStyle));
  EXPECT_EQ(HistoryKey(""), HistoryKey(current, "", kSystemPathStyle));
}

TEST(HistoryKey, OnlyARelativePathAsksForTheCurrentFolder) {
  const std::string current = Utf8FromPath(std::filesystem::current_path());
  EXPECT_EQ(CurrentFolderFor("x/../b.stg"), current);
  EXPECT_EQ(CurrentFolderFor(""), current);
  EXPECT_EQ(CurrentFolderFor(current + "/b.stg"), "");
}

}  // namespace
}  // namespace gridvane
