/*
 * Reads one command per line and plays it on an edit session that runs without a screen. Execute
 * splits the line into a word and an argument, checks the argument and builds an action, which
 * runs at the end unless the program has ended. The two queries, state and differences, write one
 * line of JSON at once instead. Dialog answers and yes or no replies are stored in the fakes
 * before the session asks for them, so nothing waits for a user.
 */
#include "editor/script/script_driver.h"

#include <charconv>
#include <functional>
#include <istream>
#include <ostream>

#include "common/json_reading.h"
#include "editor/script/differences_json.h"
#include "editor/script/state_json.h"
#include "model/track_table.h"

namespace gridvane {
namespace {

bool IsBlankOnly(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::int16_t> FieldIndex(std::string_view text) {
  int value = -1;
  // The whole text must be the number: "7" is taken, while "7 ", "+7" and an empty argument are
  // refused. A parsed "-1" falls to the range check.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= kFieldCount) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

bool IsListedTrack(std::string_view name) {
  for (const TrackRow& row : kTrackRows) {
    if (row.name == name) return true;
  }
  return false;
}

}  // namespace

ScriptDriver::ScriptDriver()
    : editor_(window_, toolkit_, dialog_, files_), session_(window_, editor_, toolkit_, dialog_, files_) {
  // Starting here means the first command already finds a started session.
  session_.Start();
}

int ScriptDriver::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  long number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline removes only the line feed, so the carriage return of a CRLF line would end up in
    // the argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first bad line ends the run with 2 and leaves the rest unread, though earlier commands
    // have taken effect. An exit command does not stop the reading.
    if (auto error = Execute(line, out)) {
      err << "gridvane-script: line " << number << ": " << *error << '\n';
      return 2;
    }
  }
  return 0;
}

std::optional<std::string> ScriptDriver::Execute(std::string_view line, std::ostream& out) {
  // Blank lines and lines starting with "#" are no commands and do nothing.
  if (IsBlankOnly(line) || line.front() == '#') return std::nullopt;

  // Only the first space separates, so further ones belong to the argument: "type  5" with two
  // spaces types " 5". A line that begins with a space has an empty word and is reported as
  // unknown.
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  const std::string_view argument = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  // Kept apart from running it, so a malformed command is still an error after the program has
  // ended.
  std::optional<std::function<void()>> action;
  std::string problem;
  // Accepts an argument of blanks only. On refusal it sets `problem`, which keeps the final check
  // from calling the command unknown.
  const auto noArgument = [&](std::function<void()> act) -> std::optional<std::function<void()>> {
    if (IsBlankOnly(argument)) return act;
    problem = std::string(word) + " takes no argument";
    return std::nullopt;
  };

  if (word == "click") {
    if (auto index = FieldIndex(argument)) action = [this, i = *index] { session_.ClickField(i); };
    else problem = "click needs a field index from 0 to 32";
  } else if (word == "type") {
    action = [this, text = std::string(argument)] { session_.TypeInput(text); };
  } else if (word == "up") {
    action = noArgument([this] { session_.PressUp(); });
  } else if (word == "down") {
    action = noArgument([this] { session_.PressDown(); });
  } else if (word == "memo") {
    if (auto text = ParseJsonString(argument)) action = [this, memo = *text] { session_.EditMemo(memo); };
    else problem = "memo needs a JSON string literal";
  } else if (word == "track") {
    action = [this, text = std::string(argument)] { session_.TypeTrack(text); };
  } else if (word == "pick") {
    if (IsListedTrack(argument)) {
      action = [this, name = std::string(argument)] { session_.PickTrack(name); };
    } else {
      problem = "pick needs a name from the track list";
    }
  } else if (word == "scroll") {
    action = noArgument([this] { session_.ScrollTrack(); });
  } else if (word == "open" || word == "save") {
    const bool open = word == "open";
    action = [this, open, path = std::string(argument)] {
      // The answer has to be in place before the session call, because the dialog is asked during
      // it.
      dialog_.answer = path;
      open ? session_.Open() : session_.Save();
    };
  } else if (word == "open-cancel" || word == "save-cancel") {
    const bool open = word == "open-cancel";
    action = noArgument([this, open] {
      // The empty optional means cancel. A bare "open" is different: it answers with an empty
      // path.
      dialog_.answer.reset();
      open ? session_.Open() : session_.Save();
    });
  } else if (word == "activate") {
    action = noArgument([this] { session_.Activate(); });
  } else if (word == "answer") {
    if (argument == "yes" || argument == "no") {
      // Only stores the reply, so this command must come before the one that raises the question.
      action = [this, yes = argument == "yes"] { toolkit_.nextAnswer = yes; };
    } else {
      problem = "answer needs yes or no";
    }
  } else if (word == "exit") {
    action = noArgument([this] { session_.Exit(); });
  } else if (word == "undo") {
    action = noArgument([this] { session_.Undo(); });
  } else if (word == "redo") {
    action = noArgument([this] { session_.Redo(); });
  } else if (word == "revert") {
    if (auto index = FieldIndex(argument)) action = [this, i = *index] { session_.Revert(i); };
    else problem = "revert needs a field index from 0 to 32";
  } else if (word == "revert-all") {
    action = noArgument([this] { session_.RevertAll(); });
  } else if (word == "compare") {
    action = [this, path = std::string(argument)] {
      dialog_.answer = path;
      session_.CompareWith();
    };
  } else if (word == "compare-cancel") {
    action = noArgument([this] {
      dialog_.answer.reset();
      session_.CompareWith();
    });
  } else if (word == "compare-stop") {
    action = noArgument([this] { session_.StopComparing(); });
  } else if (word == "state") {
    if (!IsBlankOnly(argument)) return "state takes no argument";
    // Flushed so that a program reading through a pipe gets the answer before it sends its next
    // command.
    out << StateJson(window_, editor_, session_, dialog_, toolkit_.messages) << '\n' << std::flush;
    // Each state therefore reports just the messages collected since the state before it.
    toolkit_.messages.clear();
    return std::nullopt;
  } else if (word == "differences") {
    if (!IsBlankOnly(argument)) return "differences takes no argument";
    // Written at once like state, so it also answers after the program has ended, but it leaves
    // the collected messages for the next state.
    out << DifferencesJson(window_, session_) << '\n' << std::flush;
    return std::nullopt;
  }

  if (!action) {
    // An empty `problem` here means that no branch matched the word.
    if (problem.empty()) problem = "unknown command \"" + std::string(line) + "\"";
    return problem;
  }
  // After the program has ended only `state` still answers.
  if (!editor_.Ended()) (*action)();
  return std::nullopt;
}

}  // namespace gridvane
