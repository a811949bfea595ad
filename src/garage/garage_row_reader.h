#pragma once
// Reading one setup file of a garage into its row: read as "&Open" reads it
// and judged as the window judges it after the open. A reader has a judge
// of its own, so that each thread that reads rows makes its own reader.

#include <string>

#include "editor/setup_judgement.h"
#include "garage/garage_row.h"
#include "garage/setup_files_found.h"
#include "model/catalogue.h"
#include "setupfile/file_system.h"

namespace gridvane {

class GarageRowReader {
 public:
  // Reads the files of the garage at `folder` (the system's bytes).
  GarageRowReader(FileSystem& files, const Catalogue& catalogue, const std::string& folder);
  GarageRowReader(const GarageRowReader&) = delete;
  GarageRowReader& operator=(const GarageRowReader&) = delete;

  // The row of a file its folder's listing found, with the size and time
  // its open saw (the listing's only when it cannot be opened); with
  // `bytes`, the setup's bytes as read there too (empty when it holds no
  // setup), for keeping as a version what the row shows.
  GarageRow Read(const FoundFile& found, std::string* bytes = nullptr);

  // The folder made whole, where tracks are looked for.
  const std::string& FullFolder() const { return fullFolder_; }

 private:
  FileSystem& files_;
  const Catalogue& catalogue_;
  std::string folder_;
  std::string fullFolder_;
  SetupJudge judge_;
};

}  // namespace gridvane
