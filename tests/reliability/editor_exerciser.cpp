#include "editor_exerciser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>

#include "common/colour.h"
#include "common/number_text.h"
#include "editor/edit_session.h"
#include "editor/editor.h"
#include "editor/headless_platform.h"
#include "editor/platform.h"
#include "editor/window_state.h"
#include "model/field_table.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"
#include "setupfile/setup_file.h"
#include "support/fake_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane::testing {
namespace {

// What the user types or pastes into the edit box.
const char* const kInsertions[] = {
    "a", "Z", " ", "-", "-", "+", "0", "1", "5", "9", ".", "e", "1e5", "0x1F", "\xC3\xA9", "\xE2\x82\xAC", "\t",
    "2147483647", "-2147483648", "2147483648", "-2147483649", "65535", "65536", "4294967295", "-1", "--5", "5-",
};

// What the user types into the comments box: line ends as the box keeps
// them, lone ones as a file may bring them, characters a file cannot hold,
// and texts at and past the comment limit. Made once: building the long
// ones anew for every choice cost the fuzzer a twentieth of its time.
const std::string& CommentChoice(unsigned k) {
  static const std::string kChoices[] = {
      "",
      "a\r\na\r\n",
      "Soft rear\r\nfor the short runs",
      "lone\nline feed",
      "lone\rcarriage return",
      "\xC3\xBC and \xC3\x9F and \xC3\xBF",  // u umlaut, sharp s, y diaeresis: one byte each
      "20 \xE2\x82\xAC",                     // the euro sign: no byte for it
      std::string(32767, 'x'),
      std::string(32768, 'x'),
      [] {
        std::string text;
        for (int i = 0; i < 16383; ++i) text += "\r\n";
        return text + "x";  // 32767 characters, 16384 bytes stored
      }(),
      [] {
        std::string text;
        for (int i = 0; i < 16384; ++i) text += "\r\n";
        return text;  // 32768 characters
      }(),
  };
  return kChoices[k];
}
// Has to equal the number of entries in kChoices above, since CommentChoice indexes the array
// without a check: a larger number would read past its end, a smaller one would leave the last
// texts unused.
constexpr unsigned kCommentChoices = 11;

const char* const kTrackTexts[] = {"", "Atlant", "xyz", "BRISTOL", "bristol", "Sears Point", "N. Wilkes"};

// Accepts an optional minus followed by digits, and also a lone "-", which is what the box holds
// when the user has just begun a negative number. The empty text, "+5", "--5" and "1e5" are
// refused; leading zeros as in "007" pass.
bool IsFieldText(const std::string& text) {
  if (text == "-") return true;
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

bool IsOneOfTheFourColours(Colour c) { return c == kWhite || c == kRed || c == kLightGrey || c == kDarkGrey; }

// The comments box as a save and an open give it back: line feeds dropped,
// then each carriage return followed by a line feed.
std::string CommentAfterSaveAndOpen(const std::string& memo) {
  // For example "lone\nline feed" comes back as "loneline feed", and a lone "\r" comes back as
  // "\r\n". Text whose line ends are all "\r\n" returns unchanged.
  std::string result;
  for (char c : memo) {
    if (c == '\n') continue;
    result += c;
    if (c == '\r') result += '\n';
  }
  return result;
}

// Keeps reports readable when a comment has 32768 characters or a number hundreds of digits: past
// 40 bytes only the first 20 are shown, with the full size in bytes.
std::string Shown(const std::string& text) {
  if (text.size() > 40) return "\"" + text.substr(0, 20) + "...\" (" + std::to_string(text.size()) + " bytes)";
  return "\"" + text + "\"";
}

// Lowest byte first: 20000 is 0x4E20 and gives 20 4E 00 00. Going through the unsigned type turns
// -1 into four FF bytes, which MakeFiles uses for a negative comment length.
std::string Int32LittleEndian(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

struct EditorExerciser::Impl {
  const Storage storage;
  // The folder on the disk, or nothing when the files are held in memory.
  std::unique_ptr<TempFolder> scratch;
  PosixFileSystem posix;
  // On the disk the double hands its calls to `posix`; in memory it holds
  // the files itself.
  std::unique_ptr<FakeFileSystem> fake;
  FakeFileSystem& files;
  // What the checks read through: no step counted, no fault met.
  FileSystem& real;
  RecordingToolkit toolkit;
  ScriptedDialog dialog;
  EditSession session{toolkit, dialog, files};
  WindowState& window = session.Window();
  Editor& editor = session.Core();
  ExerciseCounts counts;
  std::deque<std::string> log;
  bool exitChosen = false;
  std::vector<std::string> openPaths;
  std::vector<std::string> savePaths;

  explicit Impl(Storage where)
      : storage(where),
        scratch(where == Storage::Disk ? std::make_unique<TempFolder>() : nullptr),
        fake(where == Storage::Disk ? std::make_unique<FakeFileSystem>(posix) : std::make_unique<FakeFileSystem>()),
        files(*fake),
        real(files.Inner()) {
    files.SkipFlush(true);
    // Each run of the edit box's change handler sets the hex view last, cut
    // to two bytes when the field selected then is a 2-byte field; note
    // which field that was.
    window.OnInputChange([this] {
      editor.txtInput_Change();
      // Read after the handler has returned. When one run sets off another inside it, the outer
      // run ends last and so leaves its field here.
      lastRunField_ = editor.CurrentField();
    });
    // The files and both path lists have to exist before the first action is drawn, and the texts
    // shown after start-up are the first baseline for undoing everything.
    MakeFiles();
    Note("start-up");
    session.Start();
    openedTexts_ = AllTexts();
  }

  std::string Path(const std::string& name) const {
    return (scratch ? scratch->Path() : std::string("/setups")) + "/" + name;
  }

  // What another program (or the exerciser itself) does to the files.
  void Write(const std::string& path, const std::string& bytes) {
    // On the disk this goes round the double, so another program's write neither uses up a counted
    // step nor meets the fault meant for the editor.
    if (scratch)
      WriteWhole(path, bytes);
    else
      files.Put(path, bytes);
  }
  void Delete(const std::string& path) {
    // Takes the error code so that a failed removal does not throw. For a symbolic link the link
    // itself goes, not the file it points to.
    std::error_code ignored;
    if (scratch)
      std::filesystem::remove(path, ignored);
    else
      files.Take(path);
  }
  // The bytes of the file a save to `path` writes into, symbolic links
  // followed; nothing when there is no regular file.
  std::optional<std::string> Bytes(const std::string& path) const {
    // Compared byte for byte before and after a save, so on the disk the path is resolved first: a
    // save to SAVES/LINK.STG has to be judged by ATLANTA/GOOD.STG.
    return scratch ? ReadWhole(RealPath(path)) : files.Bytes(path);
  }

  void MakeFiles() {
    namespace fs = std::filesystem;
    // Folders and links exist only on the disk; in memory their paths name
    // no file.
    if (scratch) {
      // FOLDER.STG is a folder with the name of a setup, to be tried as a file. No folder MISSING
      // is made, so a save to MISSING/X.STG has nowhere to go.
      for (const char* folder : {"ATLANTA", "BRISTOL", "SAVES", "FOLDER.STG", "NOWHERE"}) {
        fs::create_directory(Path(folder));
      }
      // The target is read from the link's own folder, hence the "..". The link points to nothing
      // until GOOD.STG is written below.
      fs::create_symlink("../ATLANTA/GOOD.STG", Path("SAVES/LINK.STG"));
    }
    std::array<std::string, kFieldCount> texts;
    // Gives -100 for field 0 up to -9 for field 7, and positive numbers from field 8 on. The lines
    // after it put the ends of the signed 32-bit range into fields 0 and 1 and those of the
    // unsigned 16-bit range into fields 28 and 29.
    for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(13 * i - 100);
    texts[0] = "2147483647";
    texts[1] = "-2147483648";
    texts[28] = "65535";
    texts[29] = "0";
    good_ = EncodeSetup(texts, "Good one\r\nline two \xC3\xA9", "GOOD.STG").value();
    // The extra bytes lie past the end of the stored comment. They give CheckSave something to
    // look for when a save goes to this file, as a save must leave them in place.
    Write(Path("ATLANTA/GOOD.STG"), good_ + "TRAILING BYTES OF AN OLDER COMMENT");
    // Reads, but cannot be saved back: 20000 carriage returns come into
    // the box as 40000 characters.
    Write(Path("BRISTOL/LONGCOMMENT.STG"), good_.substr(0, 140) + Int32LittleEndian(20000) + std::string(20000, '\r'));
    // Three kinds of damage: a file of 100 bytes, which ends before the comment length at byte
    // 140; a length of -1; and a length of 50 with only 10 bytes behind it.
    Write(Path("SHORT.STG"), good_.substr(0, 100));
    Write(Path("NEGATIVE.STG"), good_.substr(0, 140) + Int32LittleEndian(-1));
    Write(Path("CUT.STG"), good_.substr(0, 140) + Int32LittleEndian(50) + "ten bytes.");
    // The values 0 to 224 fit a 2-byte field as well as a 4-byte one. They differ from those in
    // `good_`, so a reload after another program's write shows in the fields.
    for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(7 * i);
    rewritten_ = EncodeSetup(texts, "Written by another program", "OTHER.STG").value();

    // The first two names under SAVES do not exist until a save has made them, so whether opening
    // them works depends on the earlier actions. MISSING.STG is never made.
    for (const char* name :
         {"ATLANTA/GOOD.STG", "BRISTOL/LONGCOMMENT.STG", "SHORT.STG", "NEGATIVE.STG", "CUT.STG", "SAVES/ATLANTA.STG",
          "SAVES/daytona.st1", "SAVES/LINK.STG", "FOLDER.STG", "MISSING.STG", "NOWHERE/PLAIN.STG"}) {
      openPaths.push_back(Path(name));
    }
    for (const char* name :
         {"SAVES/ATLANTA.STG", "SAVES/daytona.st1", "SAVES/LINK.STG", "ATLANTA/GOOD.STG", "SAVES/notes.txt",
          "SAVES/LONGERNAME.STG", "FOLDER.STG", "MISSING/X.STG", "NOWHERE/PLAIN.STG"}) {
      savePaths.push_back(Path(name));
    }
  }

  void Note(std::string what) {
    log.push_back(std::move(what));
    // The log keeps the latest 25 actions, enough to see what led up to a broken rule without the
    // report growing with the run.
    if (log.size() > 25) log.pop_front();
  }

  // Always holds a report, so a check can return it directly; an empty optional is how the checks
  // say that nothing is wrong.
  std::optional<std::string> Broken(const std::string& what) const {
    std::string report = what + "\nlast actions:";
    for (const auto& line : log) report += "\n  " + line;
    return report;
  }

  std::array<std::string, kFieldCount> FieldTexts() const {
    std::array<std::string, kFieldCount> texts;
    for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = window.FieldText(i);
    return texts;
  }

  // The file a save to `path` writes into, symbolic links followed.
  static std::string RealPath(const std::string& path) {
    // A file that is not there yet cannot be resolved, nor can a link to nothing; the path is then
    // used as it was given.
    std::error_code error;
    const auto real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
  }

  // The rules that hold between any two actions, whatever they were. The order counts: the text of
  // a box is tested before it is read as a number, and its range before it is turned into an
  // integer.
  std::optional<std::string> CheckState() const {
    if (toolkit.ended && !exitChosen) return Broken("the program ended without E&xit");
    for (const Notice& notice : toolkit.messages) {
      if (notice.text.rfind("Track test error", 0) == 0) return Broken("message: " + notice.text);
    }
    // From here on the window is no longer judged, though the messages above still are.
    if (exitChosen) return std::nullopt;  // handlers do nothing any more
    const int current = editor.CurrentField();
    if (current < 0 || current >= kFieldCount) return Broken("no field selected: " + std::to_string(current));
    for (int i = 0; i < kFieldCount; ++i) {
      const std::string& text = window.FieldText(i);
      if (!IsFieldText(text)) return Broken("field " + std::to_string(i) + " holds " + Shown(text));
      const double v = NumberReading(text);
      // The limits are compared as doubles, so even a text of hundreds of digits, too long for any
      // integer type, is found to be out of range.
      const bool inStorage = IsTwoByteField(i) ? (v >= 0 && v <= 65535) : (v >= -2147483648.0 && v <= 2147483647.0);
      if (!inStorage) return Broken("field " + std::to_string(i) + " holds " + Shown(text) + ", beyond its storage");
      if (!IsOneOfTheFourColours(window.FieldColour(i))) {
        return Broken("field " + std::to_string(i) + " has the colour " + std::to_string(window.FieldColour(i)));
      }
    }
    const std::string& input = window.InputText();
    if (!IsFieldText(input)) return Broken("the edit box holds " + Shown(input));
    const double v = NumberReading(input);
    // Written as a negated range so that a value that is not a number fails too. The test must
    // stay ahead of the cast below, as converting a double beyond the 32-bit range is undefined.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return Broken("the edit box holds " + Shown(input));
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    char hex[16];
    // Highest byte first, each with a blank before it. The value 300 gives " 00 00 01 2C"; for a
    // 2-byte field, skipping six characters drops the two high bytes and leaves " 01 2C". The
    // value -1 shows as four times FF.
    std::snprintf(hex, sizeof hex, " %02X %02X %02X %02X", (u >> 24) & 0xFF, (u >> 16) & 0xFF, (u >> 8) & 0xFF,
                  u & 0xFF);
    // The hex view shows the edit box's value as the last change of the
    // edit box left it; a click or a full validation that finds the edit box
    // already holding the field's text changes nothing, the view's form
    // included.
    const std::string expected = IsTwoByteField(lastRunField_) ? std::string(hex + 6) : std::string(hex);
    if (window.ViewText() != expected) {
      return Broken("the hex view shows \"" + window.ViewText() + "\" for the edit box's " + Shown(input) +
                    ", not \"" + expected + "\"");
    }
    // A handler that corrects the edit box sets off its own change event again. The depth is
    // counted afresh for each action, and more than three runs inside one another would mean that
    // the corrections do not settle.
    if (window.DeepestInputChange() > 3) {
      return Broken("edit box changes nested " + std::to_string(window.DeepestInputChange()) + " runs deep");
    }
    return std::nullopt;
  }

  void Type(Chooser& choose) {
    std::string text = window.InputText();
    // One more than the size, so that the text can also go in after the last character. Positions
    // count bytes.
    const std::size_t at = choose.Below(static_cast<unsigned>(text.size() + 1));
    std::string inserted;
    if (choose.Below(4) == 0) {
      // Hundreds of digits, past the range of a double at times.
      const unsigned count = 1 + choose.Below(400);
      const char digit = static_cast<char>('0' + choose.Below(10));
      inserted.assign(count, digit);
    } else {
      inserted = kInsertions[choose.Below(sizeof kInsertions / sizeof kInsertions[0])];
    }
    text.insert(at, inserted);
    // Noted before the session gets the new text, since the box's old content is part of the note.
    Note("type " + Shown(inserted) + " at " + std::to_string(at) + " of " + Shown(window.InputText()));
    session.TypeInput(text);
  }

  void Delete(Chooser& choose) {
    std::string text = window.InputText();
    // An empty box has no position to choose from. The action still counts, but nothing is noted
    // or sent.
    if (text.empty()) return;
    const std::size_t at = choose.Below(static_cast<unsigned>(text.size()));
    // Stays within the text: with five characters and position 3, the count is 1 or 2.
    const std::size_t count = 1 + choose.Below(static_cast<unsigned>(text.size() - at));
    Note("delete " + std::to_string(count) + " at " + std::to_string(at) + " of " + Shown(text));
    text.erase(at, count);
    session.TypeInput(text);
  }

  void Step(Chooser& choose) {
    const unsigned action = choose.Below(100);
    if (action < 15) {
      const auto field = static_cast<std::int16_t>(choose.Below(kFieldCount));
      Note("click field " + std::to_string(field));
      session.ClickField(field);
    } else if (action < 40) {
      Type(choose);
    } else if (action < 47) {
      Delete(choose);
    } else if (action < 49) {
      Note("clear the edit box " + Shown(window.InputText()));
      session.TypeInput("");
    } else if (action < 51) {
      const std::string pasted = kInsertions[choose.Below(sizeof kInsertions / sizeof kInsertions[0])];
      Note("paste " + Shown(pasted));
      session.TypeInput(pasted);
    } else if (action < 59) {
      const bool up = choose.Below(2) == 0;
      const unsigned presses = choose.Below(8) == 0 ? 1 + choose.Below(300) : 1 + choose.Below(3);
      Note(std::string(up ? "\"+\"" : "\"-\"") + " x" + std::to_string(presses) + " on field " +
           std::to_string(editor.CurrentField()) + " at " + Shown(window.InputText()));
      for (unsigned i = 0; i < presses; ++i) {
        if (up)
          session.PressUp();
        else
          session.PressDown();
      }
    } else if (action < 63) {
      std::string text;
      const unsigned k = choose.Below(sizeof kTrackTexts / sizeof kTrackTexts[0] + 16);
      text = k < 16 ? editor.Constants().TrackName(static_cast<int>(k) + 1) : kTrackTexts[k - 16];
      Note("track box text " + Shown(text));
      session.TypeTrack(text);
    } else if (action < 65) {
      const std::string name(editor.Constants().TrackName(1 + static_cast<int>(choose.Below(16))));
      Note("pick track " + Shown(name));
      session.PickTrack(name);
    } else if (action < 66) {
      Note("scroll the track list");
      session.ScrollTrack();
    } else if (action < 70) {
      const std::string& comment = CommentChoice(choose.Below(kCommentChoices));
      Note("comments box " + Shown(comment));
      session.EditMemo(comment);
    } else if (action < 76) {
      lastCommand_ = Command::Open;
      Open(choose);
    } else if (action < 82) {
      lastCommand_ = Command::Save;
      Save(choose);
    } else if (action < 86) {
      const unsigned times = 1 + choose.Below(3);
      Note("undo x" + std::to_string(times));
      for (unsigned i = 0; i < times; ++i) session.Undo();
    } else if (action < 88) {
      const unsigned times = 1 + choose.Below(3);
      Note("redo x" + std::to_string(times));
      for (unsigned i = 0; i < times; ++i) session.Redo();
    } else if (action < 90) {
      const int field = static_cast<int>(choose.Below(kFieldCount));
      Note("revert field " + std::to_string(field));
      session.Revert(field);
    } else if (action < 91) {
      Note("revert all");
      if (session.AnyChanged()) ++counts.revertsOfAll;
      session.RevertAll();
    } else if (action < 93) {
      CompareWith(choose);
    } else if (action < 94) {
      Note("stop comparing");
      session.StopComparing();
    } else if (action < 99) {
      lastCommand_ = Command::Activate;
      ComeBack(choose);
    } else if (choose.Below(100) == 0) {
      Note("E&xit");
      exitChosen = true;
      // The changes not saved are let go, so that the program ends.
      toolkit.nextAnswer = Answer::Discard;
      session.Exit();
    } else {
      Note("scroll the track list");
      session.ScrollTrack();
    }
  }

  void CompareWith(Chooser& choose) {
    const auto path = PickPath(choose, openPaths);
    Note("compare with " + (path ? Shown(*path) : std::string("(cancel)")) + FaultNote());
    // Messages pile up over the whole run, so a new one shows only as a growth in their number.
    const std::size_t messages = toolkit.messages.size();
    session.CompareWith();
    // A comparison that began shows no message; a failed one keeps what was
    // compared before.
    if (toolkit.messages.size() == messages && path && session.Compared()) ++counts.comparisons;
  }

  // Another program may write over the file last opened or saved, or
  // delete it, before the user comes back to the window and answers its
  // question.
  void ComeBack(Chooser& choose) {
    static const char* const kDeeds[] = {"rewrites", "writes the same bytes into", "cuts short", "deletes",
                                         "leaves alone"};
    const unsigned deed = choose.Below(5);
    const bool yes = choose.Below(3) != 0;
    if (!watched_.empty() && deed < 4) {
      Note("another program " + std::string(kDeeds[deed]) + " " + Shown(watched_));
      const auto now = Bytes(watched_);
      if (deed == 0)
        Write(watched_, rewritten_);
      else if (deed == 1 && now)
        Write(watched_, *now);
      else if (deed == 2)
        Write(watched_, good_.substr(0, 100));
      else if (deed == 3)
        Delete(watched_);
    }
    Note(std::string("come back to the window, answering ") + (yes ? "Yes" : "No"));
    toolkit.nextAnswer = yes ? Answer::Yes : Answer::No;
    session.Activate();
    toolkit.nextAnswer.reset();
  }

  // Chooses the path for the next dialog (or a cancel) and whether a step
  // of the file access will fail.
  std::optional<std::string> PickPath(Chooser& choose, const std::vector<std::string>& paths) {
    // The one choice past the last path stands for a cancelled dialog.
    const unsigned k = choose.Below(static_cast<unsigned>(paths.size() + 1));
    dialog.answer = k < paths.size() ? std::optional<std::string>(paths[k]) : std::nullopt;
    // One time in four a fault is set for one of the steps 1 to 12; 0 sets none. A command that
    // takes fewer steps never meets its fault, which is why the callers ask Injected() before
    // counting one.
    failAt_ = choose.Below(4) == 0 ? 1 + static_cast<int>(choose.Below(12)) : 0;
    files.FailAt(failAt_);
    return dialog.answer;
  }

  std::string FaultNote() const {
    return failAt_ ? ", step " + std::to_string(failAt_) + " of the file access failing" : "";
  }

  void Open(Chooser& choose) {
    const auto path = PickPath(choose, openPaths);
    Note("open " + (path ? Shown(*path) : std::string("(cancel)")) + FaultNote());
    // Everything CheckOpen compares has to be noted before the session runs, as the open replaces
    // it.
    openBefore_ = FieldTexts();
    memoBefore_ = window.MemoText();
    fieldBefore_ = editor.CurrentField();
    messagesBefore_ = toolkit.messages.size();
    session.Open();
    if (files.Injected()) ++counts.faultsInjectedIntoOpens;
  }

  std::optional<std::string> CheckOpen() {
    // Looks only at messages added since the open began; an earlier failure is still in the list.
    const bool failed = std::any_of(toolkit.messages.begin() + static_cast<std::ptrdiff_t>(messagesBefore_),
                                    toolkit.messages.end(),
                                    [](const Notice& n) { return n.text == "Error in opening file!"; });
    if (!dialog.answer) {
      if (FieldTexts() != openBefore_ || window.MemoText() != memoBefore_ || editor.CurrentField() != fieldBefore_) {
        return Broken("a cancelled open changed the window");
      }
      return std::nullopt;
    }
    if (failed) {
      ++counts.opensFailed;
      // An open is all or nothing: when it fails, the fields and the comments keep what they held,
      // even if the file could be read in part.
      if (FieldTexts() != openBefore_) return Broken("a failed open changed a field box");
      if (window.MemoText() != memoBefore_) return Broken("a failed open changed the comments box");
      return std::nullopt;
    }
    ++counts.opensDone;
    // Reads the file again through `real`, since a fault may still be set on the double, and uses
    // this reading to judge what the window shows.
    auto content = gridvane::OpenFile(real, *dialog.answer);
    if (!content) return Broken("an open succeeded on a file that does not read");
    for (int i = 0; i < kFieldCount; ++i) {
      if (window.FieldText(i) != NumberText(content->values[static_cast<std::size_t>(i)])) {
        return Broken("after an open, field " + std::to_string(i) + " holds " + Shown(window.FieldText(i)));
      }
    }
    if (window.MemoText() != content->comment) return Broken("after an open, the comments box differs from the file");
    return std::nullopt;
  }

  void Save(Chooser& choose) {
    const auto path = PickPath(choose, savePaths);
    Note("save " + (path ? Shown(*path) : std::string("(cancel)")) + FaultNote());
    saveTexts_ = FieldTexts();
    memoBefore_ = window.MemoText();
    // Nothing when the file does not exist yet; a failed save must then leave it missing.
    fileBefore_ = path ? Bytes(*path) : std::nullopt;
    messagesBefore_ = toolkit.messages.size();
    session.Save();
    if (files.Injected()) ++counts.faultsInjectedIntoSaves;
  }

  // A save either tells of a failure and leaves the old bytes as they were, or writes a file that
  // opens with the same values and comment. A fault in the last folder flush is the exception: it
  // is told, yet the file is checked as a completed save.
  std::optional<std::string> CheckSave() {
    if (!dialog.answer) return std::nullopt;
    const auto after = Bytes(*dialog.answer);
    // Only the flush of the folder comes after the new file has taken the
    // earlier one's place: its failure is told, and the file holds what
    // the save wrote.
    const bool failedOnceSaved = files.Injected() && files.StepNames().back() == "FlushFolder";
    // The question before writing over another program's change is answered
    // Yes, and the save goes on.
    const bool told =
        std::any_of(toolkit.messages.begin() + static_cast<std::ptrdiff_t>(messagesBefore_), toolkit.messages.end(),
                    [](const Notice& n) { return n.icon != NoticeIcon::Question; });
    if (told && !failedOnceSaved) {
      ++counts.savesFailed;
      counts.bytesLostByFailedSaves += static_cast<long>(BytesChanged(fileBefore_, after));
      if (after != fileBefore_) return Broken("a save that showed \"" + toolkit.messages.back().text + "\" changed the file");
      return std::nullopt;
    }
    if (!after) return Broken("a save that showed no message left no file");
    auto content = gridvane::OpenFile(real, *dialog.answer);
    if (!content) return Broken("a saved file does not open");
    for (int i = 0; i < kFieldCount; ++i) {
      // Compared as numbers, since a file keeps the value and not its spelling: "007" may come
      // back as 7.
      const double saved = NumberReading(saveTexts_[static_cast<std::size_t>(i)]);
      if (content->values[static_cast<std::size_t>(i)] != saved) {
        return Broken("field " + std::to_string(i) + " saved as " + Shown(saveTexts_[static_cast<std::size_t>(i)]) +
                      " opens as " + NumberText(content->values[static_cast<std::size_t>(i)]));
      }
    }
    if (content->comment != CommentAfterSaveAndOpen(memoBefore_)) return Broken("the comment did not come back");
    // Whatever lay past the new content stays.
    const std::size_t used = 144 + static_cast<std::size_t>(CommentLength(*after).value());
    if (fileBefore_ && fileBefore_->size() > used) {
      if (after->size() != fileBefore_->size() || after->compare(used, std::string::npos, *fileBefore_, used) != 0) {
        return Broken("a save lost the bytes past the new content");
      }
    } else if (after->size() != used) {
      return Broken("a saved file has " + std::to_string(after->size()) + " bytes");
    }
    ++counts.savesRoundTripped;
    return std::nullopt;
  }

  std::array<std::string, kTextTargets> AllTexts() const {
    std::array<std::string, kTextTargets> texts;
    for (int i = 0; i < kFieldCount; ++i) texts[static_cast<std::size_t>(i)] = window.FieldText(i);
    texts[kMemoTarget] = window.MemoText();
    return texts;
  }

  // After every action: what the last completed open gave, and which file
  // the editor now watches.
  std::optional<std::string> FollowFileCommands() {
    if (editor.CompletedOpens() != opens_) {
      opens_ = editor.CompletedOpens();
      // A reload is one step to undo: undoing every step still goes back
      // to the last open's texts.
      if (lastCommand_ != Command::Activate) {
        openedTexts_ = AllTexts();
        historyCapped_ = false;
      }
      watched_ = editor.FileName();
      if (lastCommand_ == Command::Activate) {
        ++counts.reloads;
        auto content = gridvane::OpenFile(real, watched_);
        if (!content) return Broken("a reload succeeded on a file that does not read");
        for (int i = 0; i < kFieldCount; ++i) {
          if (window.FieldText(i) != NumberText(content->values[static_cast<std::size_t>(i)])) {
            return Broken("after a reload, field " + std::to_string(i) + " holds " + Shown(window.FieldText(i)));
          }
        }
      }
    }
    if (editor.CompletedSaves() != saves_) {
      saves_ = editor.CompletedSaves();
      watched_ = editor.FileName();
    }
    if (session.UndoCount() >= EditHistory::kKeptSteps) historyCapped_ = true;
    return std::nullopt;
  }

  // The session's marks against the texts themselves.
  std::optional<std::string> CheckMarks() const {
    const auto& compared = session.Compared();
    for (int i = 0; i < kFieldCount; ++i) {
      const std::string& text = window.FieldText(i);
      // The marks go by text, not by value: "07" against an opened "7" counts as changed, and
      // typing the old text again has to clear the mark.
      if (session.FieldChanged(i) != (text != session.OpenedText(i))) {
        return Broken("field " + std::to_string(i) + " holding " + Shown(text) + " against the opened " +
                      Shown(session.OpenedText(i)) + " is marked changed: " + (session.FieldChanged(i) ? "yes" : "no"));
      }
      // Without a comparison this is false, so a mark left over after comparing has stopped is
      // caught.
      const bool differs = compared && text != compared->texts[static_cast<std::size_t>(i)];
      if (session.FieldDiffers(i) != differs) {
        return Broken("field " + std::to_string(i) + " holding " + Shown(text) +
                      " is marked differing: " + (session.FieldDiffers(i) ? "yes" : "no"));
      }
    }
    const std::string& memo = window.MemoText();
    if (session.MemoChanged() != (memo != session.OpenedMemo()))
      return Broken("the comments box's changed mark is wrong");
    if (session.MemoDiffers() != (compared && memo != compared->memo)) {
      return Broken("the comments box's differing mark is wrong");
    }
    return std::nullopt;
  }

  // Undoes every step, then redoes as many, through the session.
  std::optional<std::string> CheckUndoEverything() {
    if (editor.Ended()) return std::nullopt;
    const auto before = AllTexts();
    const std::size_t steps = session.UndoCount();
    const std::size_t redoable = session.RedoCount();
    Note("(check) undo all " + std::to_string(steps) + " steps, then redo them");
    for (std::size_t k = 0; k < steps; ++k) session.Undo();
    if (session.UndoCount() != 0 || session.RedoCount() != redoable + steps) {
      return Broken("undoing " + std::to_string(steps) + " steps left " + std::to_string(session.UndoCount()));
    }
    // Once steps may have been dropped, undoing ends at some later state and cannot be compared
    // with the opened texts. The redo check below still holds.
    if (!historyCapped_) {
      const auto undone = AllTexts();
      for (int t = 0; t < kTextTargets; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (undone[i] != openedTexts_[i]) {
          return Broken("undoing every step left " +
                        (t == kMemoTarget ? std::string("the comments box") : "field " + std::to_string(t)) + " at " +
                        Shown(undone[i]) + ", opened as " + Shown(openedTexts_[i]));
        }
      }
      ++counts.undoneToOpened;
    }
    // Checked here as well, since the marks have to follow the texts through undoing and not only
    // through typing.
    if (auto broken = CheckMarks()) return broken;
    // Redoes only as many steps as were undone; going further would apply steps that the user had
    // undone.
    for (std::size_t k = 0; k < steps; ++k) session.Redo();
    const auto redone = AllTexts();
    for (int t = 0; t < kTextTargets; ++t) {
      const auto i = static_cast<std::size_t>(t);
      if (redone[i] != before[i]) {
        return Broken("redoing every step left " +
                      (t == kMemoTarget ? std::string("the comments box") : "field " + std::to_string(t)) + " at " +
                      Shown(redone[i]) + ", not " + Shown(before[i]));
      }
    }
    if (session.RedoCount() != redoable) return Broken("redoing every step left another number to redo");
    return CheckMarks();
  }

  enum class Command { None, Open, Save, Activate };
  std::string good_;                                   // a valid setup's bytes
  std::string rewritten_;                              // another valid setup, as another program writes it
  std::array<std::string, kTextTargets> openedTexts_;  // after the start-up or the last completed open, not a reload
  bool historyCapped_ = false;                         // the history may have dropped steps since then
  // The editor's counts of completed opens and saves when last looked at; a difference means that
  // one has completed since.
  long opens_ = 0;
  long saves_ = 0;
  std::string watched_;  // the file last opened or saved
  Command lastCommand_ = Command::None;
  std::array<std::string, kFieldCount> openBefore_;
  std::array<std::string, kFieldCount> saveTexts_;
  std::string memoBefore_;
  std::int16_t fieldBefore_ = -1;
  std::optional<std::string> fileBefore_;
  std::size_t messagesBefore_ = 0;
  int failAt_ = 0;
  // Set by the change handler's hook; it decides whether the hex view is expected to show two
  // bytes or four.
  std::int16_t lastRunField_ = -1;
};

EditorExerciser::EditorExerciser(Storage storage) : impl_(std::make_unique<Impl>(storage)) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs the whole type.
EditorExerciser::~EditorExerciser() = default;

std::optional<std::string> EditorExerciser::Step(Chooser& choose) {
  Impl& s = *impl_;
  // Before the first action, the state that start-up left is checked on its own, so a fault there
  // is not blamed on an action.
  if (s.counts.actions == 0) {
    if (auto broken = s.CheckState()) return broken;
  }
  s.window.ResetDeepestInputChange();
  s.lastCommand_ = Impl::Command::None;
  s.Step(choose);
  ++s.counts.actions;
  if (s.lastCommand_ == Impl::Command::Open) {
    if (auto broken = s.CheckOpen()) return broken;
  } else if (s.lastCommand_ == Impl::Command::Save) {
    if (auto broken = s.CheckSave()) return broken;
  }
  // Comes after the open and save checks, because CheckSave asks the double which fault it met. A
  // fault that was not reached must not carry over into the next action or into the undo check.
  s.files.FailAt(0);
  // Has to run before the checks below, since CheckUndoEverything needs the baseline of an open
  // that has just completed.
  if (auto broken = s.FollowFileCommands()) return broken;
  if (auto broken = s.CheckState()) return broken;
  if (s.exitChosen) return std::nullopt;
  if (auto broken = s.CheckMarks()) return broken;
  if (s.counts.actions % 10 == 0) {
    if (auto broken = s.CheckUndoEverything()) return broken;
    // Undoing and redoing also pass through the edit box, so the window's state is checked once
    // more.
    return s.CheckState();
  }
  return std::nullopt;
}

bool EditorExerciser::Ended() const { return impl_->exitChosen; }
const ExerciseCounts& EditorExerciser::Counts() const { return impl_->counts; }

}  // namespace gridvane::testing
