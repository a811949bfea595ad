#pragma once
// Setup files for the garage's tests.

#include <array>
#include <stdexcept>
#include <string>

#include "setupfile/setup_codec.h"
#include "setupfile/system_file_system.h"
#include "support/default_texts.h"
#include "support/fake_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace gridvane::garage_fixture {

inline std::string SetupBytes(std::string_view comment = "", std::string_view nameField = "SETUP.ST",
                              std::array<std::string, kFieldCount> texts = testing::DefaultTexts()) {
  auto bytes = EncodeSetup(texts, comment, nameField);
  if (!bytes) throw std::runtime_error(bytes.error().description);
  return *bytes;
}

}  // namespace gridvane::garage_fixture
