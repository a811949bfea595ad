#pragma once
// A second setup set beside the one being edited: read as "&Open" reads a
// file, never written, and held as the texts its boxes would show.

#include <array>
#include <string>

#include "common/expected.h"
#include "common/notice.h"
#include "model/field_table.h"
#include "setupfile/file_system.h"
#include "setupfile/setup_content.h"

namespace gridvane {

struct ComparedTexts {
  std::string file;                              // the path as chosen
  std::array<std::string, kFieldCount> texts;    // what each field box would hold after opening it
  std::string memo;                              // what the comments box would hold
};

// The texts the boxes would hold once `setup` is opened, under the name
// `file`.
ComparedTexts TextsOf(std::string file, const SetupContent& setup);

// Reads `path` by the rules of an open; the failure is the notice an open
// shows.
Expected<ComparedTexts, Notice> ReadComparedTexts(FileSystem& files, const std::string& path);

}  // namespace gridvane
