#pragma once
// Setup files for the garage's tests, and what they read back from a garage
// and from the file system double it reads through.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "garage/garage.h"
#include "garage/garage_intake.h"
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

// A garage scanned here as every front scans it (GarageIntake), on one
// thread, so that a file system double sees its files in path order.
class ScannedGarage {
 public:
  explicit ScannedGarage(FileSystem& files) : garage_(files) {}

  Expected<Done, std::string> Scan(const std::string& folder) {
    intake_.Open(folder);
    if (auto scanned = ScanHere(intake_, false, 1); !scanned) return Unexpected{scanned.error()};
    return Done{};
  }
  Expected<RescanChanges, std::string> Rescan() {
    auto scanned = ScanHere(intake_, false, 1);
    if (!scanned) return Unexpected{scanned.error()};
    return std::move(scanned->changes);
  }
  const std::vector<GarageRow>& Rows() const { return garage_.Rows(); }
  const std::vector<FolderProblem>& UnreadableFolders() const { return garage_.UnreadableFolders(); }
  const std::string& Folder() const { return garage_.Folder(); }
  const Garage& Held() const { return garage_; }

 private:
  Garage garage_;
  GarageIntake intake_{garage_};
};

// Each row's file with its comment, or why it cannot be read: "a.stg: a".
template <class Rows>
std::vector<std::string> Comments(const Rows& garage) {
  std::vector<std::string> comments;
  for (const GarageRow& row : garage.Rows()) {
    comments.push_back(row.file + ": " + (row.error ? row.reason.text : row.comment));
  }
  return comments;
}

// The files read through `files`, from `folder`, in path order: "sub/c.stg".
inline std::vector<std::string> OpenedFiles(const testing::FakeFileSystem& files, const testing::TempFolder& folder) {
  std::vector<std::string> opened;
  for (const auto& [path, count] : files.ReadOpens()) opened.push_back(path.substr(folder.Path().size() + 1));
  return opened;
}

}  // namespace gridvane::garage_fixture
