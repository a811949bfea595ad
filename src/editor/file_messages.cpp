#include "editor/file_messages.h"

#include <initializer_list>

namespace gridvane {
namespace {

// The parts one after another, appended in place: GCC 12 at -O3 warns
// falsely (-Wrestrict) on a literal added to a temporary string.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace

Notice OpenFailureNotice(const FileError&) {
  return Notice{"Error in opening file!", "Open File Error", NoticeIcon::Exclamation};
}

Notice SaveFailureNotice(const FileError& error) {
  switch (error.kind) {
    case FileErrorKind::ExtensionRefused:
      return Notice{"File must end in .ST*  !", "File Extention Error", NoticeIcon::Information};
    case FileErrorKind::NameRefused:
      return Notice{"File name Error!", "No Long File Name Error", NoticeIcon::Information};
    case FileErrorKind::NotASetup:
    case FileErrorKind::NotStorable:
    case FileErrorKind::System:
      break;
  }
  // The reason after a blank, so that it reads as a sentence of its own.
  const std::string_view blank = error.description.empty() ? "" : " ";
  return Notice{Joined({"Error in saving file!", blank, error.description}), "Save File Error",
                NoticeIcon::Exclamation};
}

Notice UnexpectedErrorNotice(std::string_view description) {
  return Notice{Joined({"Unexpected error: ", description}), "", NoticeIcon::Exclamation};
}

Notice UnknownTrackNotice() {
  return Notice{"Track name not found!  Please set the Track Name in upper left corner!", "Unknown Track",
                NoticeIcon::Information};
}

Notice TrackTestErrorNotice(std::string_view description) {
  return Notice{Joined({"Track test error", description}), "", NoticeIcon::None};
}

Notice ReloadQuestion(bool losesChanges) {
  if (losesChanges) {
    return Notice{"The setup file has been changed by another program. Reload it and lose your changes?",
                  "File Changed", NoticeIcon::Question, Answer::No};
  }
  return Notice{"The setup file has been changed by another program. Reload it?", "File Changed", NoticeIcon::Question};
}

Notice FileGoneNotice() {
  return Notice{"The setup file has been deleted or moved by another program.", "File Changed",
                NoticeIcon::Information};
}

Notice ReplaceQuestion() {
  return Notice{"The setup file has been changed by another program since it was opened. Replace it?", "File Changed",
                NoticeIcon::Question, Answer::No};
}

Notice UnsavedChangesQuestion() {
  return Notice{"The setup has changes that are not saved. Open the other setup and lose them?", "Unsaved Changes",
                NoticeIcon::Question, Answer::No};
}

Notice CloseQuestion(std::string_view fileName) {
  const std::string_view name = fileName.empty() ? std::string_view("the setup") : fileName;
  return Notice{Joined({"Save changes to ", name, " before closing?"}), "Unsaved Changes", NoticeIcon::Question,
                Answer::Save};
}

Notice SaveBeforeRunQuestion() {
  return Notice{"The setup has changes that are not saved. Save them first, so that the run belongs to what was "
                "driven? No logs the run for the setup as last saved.",
                "Log a Run", NoticeIcon::Question, Answer::Yes};
}

Notice RunNeedsASetupFileNotice() {
  return Notice{"Open or save the setup first: a run is logged for a version of a setup file.", "Log a Run",
                NoticeIcon::Information};
}

Notice RunNotLoggedNotice(std::string_view message) {
  return Notice{Joined({"The run was not logged: ", message}), "Log a Run", NoticeIcon::Exclamation};
}

std::string KeptVersionName(std::string_view path, std::int64_t id) {
  const std::string number = std::to_string(id);
  return Joined({path, ", version ", number});
}

Notice ImportFailureNotice(std::string_view reason) {
  return Notice{Joined({"The setup cannot be imported: ", reason}), "Import", NoticeIcon::Exclamation};
}

Notice ExportFailureNotice(std::string_view reason) {
  return Notice{Joined({"The setup cannot be exported: ", reason}), "Export", NoticeIcon::Exclamation};
}

std::string RangeLine(std::string_view min, std::string_view max, std::string_view realMin, std::string_view realMax) {
  if (realMin.empty()) return Joined({"Range: ", min, " to ", max});
  return Joined({"Range: ", min, " to ", max, " (", realMin, " to ", realMax, ")"});
}

std::string StepLine(std::string_view step, std::string_view realStep) {
  if (realStep.empty()) return Joined({"Step: ", step});
  return Joined({"Step: ", step, " (", realStep, ")"});
}

std::string RealValueLine(std::string_view real) { return Joined({"Real value: ", real}); }

std::string WithRealValue(std::string_view value, std::string_view real) {
  if (real.empty()) return std::string(value);
  return Joined({value, " (real ", real, ")"});
}

std::string OpenedValueLine(std::string_view value) { return Joined({"Opened value: ", value}); }

std::string ChangedByLine(std::string_view difference) { return Joined({"Changed by: ", difference}); }

std::string ComparedValueLine(std::string_view value) { return Joined({"Compared value: ", value}); }

std::string DifferenceLine(std::string_view difference) { return Joined({"Difference: ", difference}); }

std::string ValueDescription(std::string_view text, std::string_view colourName) {
  return Joined({"Value ", text, ", ", colourName});
}

std::string OpenedValueDescription(std::string_view value) { return Joined({"; opened value ", value}); }

std::string ComparedValueDescription(std::string_view value) { return Joined({"; compared value ", value}); }

}  // namespace gridvane
