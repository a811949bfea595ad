#include "script/state_json.h"

#include <cstdio>

#include "common/json_text.h"
#include "garage/side_by_side_json.h"
#include "script/garage_json.h"

namespace gridvane {
namespace {

// The dialog as the scripts have always shown it, in the common dialog's
// words: its flags hide the read-only box when opening and take long names
// when saving, and a cancel is trapped.
constexpr long kOpenFlags = 4;
constexpr long kSaveFlags = 0x200000;

}  // namespace

std::string ColourText(Colour colour) {
  if (colour > 0xFFFFFF) return "default";
  char digits[7];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(colour));
  return digits;
}

std::string IconText(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Information: return "information";
    case NoticeIcon::Exclamation: return "exclamation";
    case NoticeIcon::Question: return "question";
    case NoticeIcon::None: break;
  }
  return "none";
}

std::string_view AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    case Answer::Save: return "save";
    case Answer::Discard: return "discard";
    case Answer::Cancel: break;
  }
  return "cancel";
}

std::string StateJson(const WindowState& window, const Editor& editor, const EditSession& session,
                      const ScriptedDialog& dialog, const std::vector<ShownNotice>& messages,
                      const std::vector<StateVersion>& versions, const DriverExtras& extras, const GarageBrowser* garage,
                      const std::vector<PathVersions>* garageVersions, const SideBySide* sideBySide,
                      bool sideBySideDifferencesOnly) {
  const auto& compared = session.Compared();
  std::string json = "{\"fields\":[";
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) json += ',';
    json += "{\"text\":" + JsonString(window.FieldText(i)) + ",\"colour\":\"" + ColourText(window.FieldColour(i)) +
            "\",\"changed\":" + (session.FieldChanged(i) ? "true" : "false") +
            ",\"other\":" + (compared ? JsonString(compared->texts[static_cast<std::size_t>(i)]) : "null") + '}';
  }
  json += "],\"input\":" + JsonString(window.InputText());
  json += ",\"hex\":" + JsonString(window.ViewText());
  json += ",\"part\":" + JsonString(window.PartCaption());
  json += ",\"track\":" + JsonString(window.TrackText());
  json += ",\"memo\":" + JsonString(window.MemoText());
  json += ",\"current\":" + std::to_string(editor.CurrentField());
  json += ",\"switching\":" + std::to_string(editor.SwitchingField());
  // The path the next open or save proposes, and the last request asked.
  const std::optional<FileRequest>& asked = dialog.lastRequest;
  const bool saving = asked && asked->action == FileRequest::Action::Save;
  json += ",\"dialog\":{\"fileName\":" + JsonString(editor.FileName());
  json += ",\"filter\":" + JsonString(asked ? asked->filter : std::string());
  json += ",\"filterIndex\":" + std::to_string(asked ? 1 : 0);
  json += ",\"flags\":" + std::to_string(!asked ? 0 : saving ? kSaveFlags : kOpenFlags);
  json += std::string(",\"cancelError\":") + (asked ? "true" : "false") + '}';
  json += ",\"messages\":[";
  for (std::size_t k = 0; k < messages.size(); ++k) {
    if (k > 0) json += ',';
    const ShownNotice& shown = messages[k];
    json += "{\"text\":" + JsonString(shown.text) + ",\"title\":" + JsonString(shown.title) + ",\"icon\":\"" +
            IconText(shown.icon) + '"';
    if (!shown.answers.empty()) {
      // A question: what it offered, what Enter would have chosen and what it got.
      json += ",\"answers\":[";
      for (std::size_t a = 0; a < shown.answers.size(); ++a) {
        if (a > 0) json += ',';
        json += '"' + std::string(AnswerName(shown.answers[a])) + '"';
      }
      json += "],\"default\":\"" + std::string(AnswerName(shown.defaultAnswer)) + '"';
      if (shown.answered) json += ",\"answered\":\"" + std::string(AnswerName(*shown.answered)) + '"';
    }
    json += '}';
  }
  json += std::string("],\"ended\":") + (editor.Ended() ? "true" : "false");
  json += std::string(",\"memoChanged\":") + (session.MemoChanged() ? "true" : "false");
  json += ",\"undo\":" + std::to_string(session.UndoCount());
  json += ",\"redo\":" + std::to_string(session.RedoCount());
  json += ",\"compare\":";
  json +=
      compared ? "{\"file\":" + JsonString(compared->file) + ",\"memo\":" + JsonString(compared->memo) + '}' : "null";
  json += ",\"versions\":[";
  for (std::size_t k = 0; k < versions.size(); ++k) {
    const VersionInfo& version = versions[k].info;
    if (k > 0) json += ',';
    json += "{\"id\":" + std::to_string(version.id) + ",\"source\":" + JsonString(SourceName(version.source)) +
            ",\"summary\":" + JsonString(version.summary) + ",\"label\":" + JsonString(version.label) +
            ",\"best_ms\":" + (versions[k].runs > 0 ? std::to_string(versions[k].bestMs) : std::string("null")) +
            ",\"runs\":" + std::to_string(versions[k].runs) + '}';
  }
  json += "],\"garage\":" + GarageJson(garage, garageVersions);
  if (sideBySide) json += ",\"side_by_side\":" + SideBySideJson(*sideBySide, sideBySideDifferencesOnly);
  json += ",\"recent\":[";
  for (std::size_t k = 0; k < extras.recent.size(); ++k) {
    if (k > 0) json += ',';
    json += JsonString(extras.recent[k]);
  }
  json += "],\"clipboard\":" + (extras.clipboard ? JsonString(*extras.clipboard) : std::string("null"));
  json += ",\"history_off\":" + (extras.historyOff ? JsonString(*extras.historyOff) : std::string("null"));
  json += '}';
  return json;
}

}  // namespace gridvane
