#pragma once
// A version store in a fresh temporary folder, and setups that tell
// themselves apart.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "history/version_store.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"
#include "support/temp_folder.h"

namespace gridvane::history_fixture {

class StoreFolder : public testing::TempFolder {
 public:
  StoreFolder() : TempFolder("gridvane-history-") {}

  // The store's file, or `name` beside it.
  std::string File(const std::string& name = "history.sqlite") const { return Path(name); }
};

// A store whose waits are short, so that a lock shows at once.
inline StoreOptions Quick() {
  StoreOptions options;
  options.busyTimeoutMs = 50;
  return options;
}

// The bytes a save writes for the defaults with `changes` applied.
inline std::string SetupBytes(std::initializer_list<std::pair<int, std::string>> changes = {},
                              std::string_view comment = "", std::string_view nameField = "BRISTOL.") {
  auto texts = testing::DefaultTexts();
  for (const auto& [field, text] : changes) texts[static_cast<std::size_t>(field)] = text;
  return EncodeSetup(texts, comment, nameField).value();
}

// A setup told apart from others by its Rear Weight.
inline std::string Numbered(int n) { return SetupBytes({{12, std::to_string(1000 + n)}}); }

}  // namespace gridvane::history_fixture
