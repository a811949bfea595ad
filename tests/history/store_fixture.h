#pragma once
// A version store in a fresh temporary folder, and setups that tell
// themselves apart.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "history/version_store.h"
#include "model/field_table.h"
#include "setupfile/setup_codec.h"
#include "support/unique_folder.h"

namespace gridvane::history_fixture {

class StoreFolder {
 public:
  StoreFolder() : path_(testing_support::MakeUniqueFolder("gridvane-history-")) {}
  ~StoreFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  std::string Path() const { return path_.generic_string(); }
  std::string File(const std::string& name = "history.sqlite") const { return (path_ / name).generic_string(); }

 private:
  std::filesystem::path path_;
};

// A store whose waits are short, so that a lock shows at once.
inline StoreOptions Quick() {
  StoreOptions options;
  options.busyTimeoutMs = 50;
  return options;
}

// The window's default texts.
inline std::array<std::string, kFieldCount> DefaultTexts() {
  std::array<std::string, kFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(kFieldRows[i].defaultText);
  return texts;
}

// The bytes a save writes for the defaults with `changes` applied.
inline std::string SetupBytes(std::initializer_list<std::pair<int, std::string>> changes = {},
                              std::string_view comment = "", std::string_view nameField = "BRISTOL.") {
  auto texts = DefaultTexts();
  for (const auto& [field, text] : changes) texts[static_cast<std::size_t>(field)] = text;
  return EncodeSetup(texts, comment, nameField).value();
}

// A setup told apart from others by its Rear Weight.
inline std::string Numbered(int n) { return SetupBytes({{12, std::to_string(1000 + n)}}); }

}  // namespace gridvane::history_fixture
