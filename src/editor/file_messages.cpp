#include "editor/file_messages.h"

#include "common/translation.h"


namespace gridvane {
Notice OpenFailureNotice(const FileError&) {
  return Notice{Tr("FileMessages", kOpenFailureText), Tr("FileMessages", "Open File Error"), NoticeIcon::Exclamation};
}

Notice SaveFailureNotice(const FileError& error) {
  switch (error.kind) {
    case FileErrorKind::ExtensionRefused:
      return Notice{Tr("FileMessages", "File must end in .ST*  !"), Tr("FileMessages", "File Extention Error"), NoticeIcon::Information};
    case FileErrorKind::NameRefused:
      return Notice{Tr("FileMessages", "File name Error!"), Tr("FileMessages", "No Long File Name Error"), NoticeIcon::Information};
    case FileErrorKind::NotASetup:
    case FileErrorKind::NotStorable:
    case FileErrorKind::System:
      break;
  }
  // The reason after a blank, so that it reads as a sentence of its own.
  if (error.description.empty()) {
    return Notice{Tr("FileMessages", "Error in saving file!"), Tr("FileMessages", "Save File Error"),
                  NoticeIcon::Exclamation};
  }
  //: %1 is the system's description of the failure.
  return Notice{Placed(Tr("FileMessages", "Error in saving file! %1"), {error.description}),
                Tr("FileMessages", "Save File Error"),
                NoticeIcon::Exclamation};
}

Notice UnexpectedErrorNotice(std::string_view description) {
  return Notice{Placed(Tr("FileMessages", "Unexpected error: %1"), {description}), "", NoticeIcon::Exclamation};
}

Notice UnknownTrackNotice() {
  return Notice{Tr("FileMessages", "Track name not found!  Please set the Track Name in upper left corner!"),
                Tr("FileMessages", "Unknown Track"), NoticeIcon::Information};
}

Notice TrackTestErrorNotice(std::string_view description) {
  //: %1 is the failure's description, right after the text.
  return Notice{Placed(Tr("FileMessages", "Track test error%1"), {description}), "", NoticeIcon::None};
}

Notice ReloadQuestion(bool losesChanges) {
  if (losesChanges) {
    return Notice{Tr("FileMessages", "The setup file has been changed by another program. Reload it and lose your changes?"),
                  Tr("FileMessages", "File Changed"), NoticeIcon::Question, Answer::No};
  }
  return Notice{Tr("FileMessages", "The setup file has been changed by another program. Reload it?"),
                Tr("FileMessages", "File Changed"), NoticeIcon::Question};
}

Notice FileGoneNotice() {
  return Notice{Tr("FileMessages", "The setup file has been deleted or moved by another program."), Tr("FileMessages", "File Changed"),
                NoticeIcon::Information};
}

Notice ReplaceQuestion() {
  return Notice{Tr("FileMessages", "The setup file has been changed by another program since it was opened. Replace it?"),
                Tr("FileMessages", "File Changed"), NoticeIcon::Question, Answer::No};
}

Notice UnsavedChangesQuestion() {
  return Notice{Tr("FileMessages", "The setup has changes that are not saved. Open the other setup and lose them?"),
                Tr("FileMessages", "Unsaved Changes"), NoticeIcon::Question, Answer::No};
}

Notice CloseQuestion(std::string_view fileName) {
  if (fileName.empty()) {
    return Notice{Tr("FileMessages", "Save changes to the setup before closing?"), Tr("FileMessages", "Unsaved Changes"),
                  NoticeIcon::Question, Answer::Save};
  }
  //: %1 is the setup's file name.
  return Notice{Placed(Tr("FileMessages", "Save changes to %1 before closing?"), {fileName}),
                Tr("FileMessages", "Unsaved Changes"), NoticeIcon::Question, Answer::Save};
}

Notice SaveBeforeRunQuestion() {
  return Notice{Tr("FileMessages", "The setup has changes that are not saved. Save them first, so that the run belongs "
                                    "to what was driven? No logs the run for the setup as last saved."),
                Tr("FileMessages", "Log a Run"), NoticeIcon::Question, Answer::Yes};
}

Notice RunNeedsASetupFileNotice() {
  return Notice{Tr("FileMessages", "Open or save the setup first: a run is logged for a version of a setup file."),
                Tr("FileMessages", "Log a Run"), NoticeIcon::Information};
}

Notice RunNotLoggedNotice(std::string_view message) {
  //: %1 is why: the version store's message.
  return Notice{Placed(Tr("FileMessages", "The run was not logged: %1"), {message}), Tr("FileMessages", "Log a Run"),
                NoticeIcon::Exclamation};
}

std::string KeptVersionName(std::string_view path, std::int64_t id) {
  const std::string number = std::to_string(id);
  //: %1 is the setup's path, %2 the version's number.
  return Placed(Tr("FileMessages", "%1, version %2"), {path, number});
}

Notice ImportFailureNotice(std::string_view reason) {
  return Notice{Placed(Tr("FileMessages", "The setup cannot be imported: %1"), {reason}), Tr("FileMessages", "Import"), NoticeIcon::Exclamation};
}

Notice ExportFailureNotice(std::string_view reason) {
  return Notice{Placed(Tr("FileMessages", "The setup cannot be exported: %1"), {reason}), Tr("FileMessages", "Export"), NoticeIcon::Exclamation};
}

std::string RangeLine(std::string_view min, std::string_view max, std::string_view realMin, std::string_view realMax) {
  if (realMin.empty()) return Placed(Tr("FileMessages", "Range: %1 to %2"), {min, max});
  return Placed(Tr("FileMessages", "Range: %1 to %2 (%3 to %4)"), {min, max, realMin, realMax});
}

std::string StepLine(std::string_view step, std::string_view realStep) {
  if (realStep.empty()) return Placed(Tr("FileMessages", "Step: %1"), {step});
  return Placed(Tr("FileMessages", "Step: %1 (%2)"), {step, realStep});
}

std::string RealValueLine(std::string_view real) { return Placed(Tr("FileMessages", "Real value: %1"), {real}); }

std::string WithRealValue(std::string_view value, std::string_view real) {
  if (real.empty()) return std::string(value);
  return Placed(Tr("FileMessages", "%1 (real %2)"), {value, real});
}

std::string OpenedValueLine(std::string_view value) { return Placed(Tr("FileMessages", "Opened value: %1"), {value}); }

std::string ChangedByLine(std::string_view difference) { return Placed(Tr("FileMessages", "Changed by: %1"), {difference}); }

std::string ComparedValueLine(std::string_view value) { return Placed(Tr("FileMessages", "Compared value: %1"), {value}); }

std::string DifferenceLine(std::string_view difference) { return Placed(Tr("FileMessages", "Difference: %1"), {difference}); }

std::string ValueDescription(std::string_view text, std::string_view colourName) {
  //: %1 is the value, %2 the name of its box's colour.
  return Placed(Tr("FileMessages", "Value %1, %2"), {text, colourName});
}

std::string OpenedValueDescription(std::string_view value) { return Placed(Tr("FileMessages", "; opened value %1"), {value}); }

std::string ComparedValueDescription(std::string_view value) { return Placed(Tr("FileMessages", "; compared value %1"), {value}); }

}  // namespace gridvane
