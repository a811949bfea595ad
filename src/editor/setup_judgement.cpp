#include "editor/setup_judgement.h"

#include "editor/editor.h"
#include "editor/headless_platform.h"
#include "setupfile/file_system.h"

namespace gridvane {

SetupJudgement JudgeOpenedSetup(const SetupContent& setup, std::string_view trackText) {
  WindowState window;
  RecordingToolkit toolkit;
  ScriptedDialog dialog;  // never shown
  PosixFileSystem files;  // never used: the setup has been read
  Editor editor(window, toolkit, dialog, files);
  editor.Form_Load();
  // Set as a pick from the list, which runs nothing: the full validation
  // below is the one that follows an open.
  window.PickTrack(trackText);
  editor.ShowSetup(setup);
  editor.TotalValidCheck();

  SetupJudgement judgement;
  for (int i = 0; i < kFieldCount; ++i) {
    judgement.texts[static_cast<std::size_t>(i)] = window.FieldText(i);
    judgement.colours[static_cast<std::size_t>(i)] = window.FieldColour(i);
  }
  return judgement;
}

}  // namespace gridvane
