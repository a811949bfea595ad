#include "garage_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "setupfile/setup_codec.h"
#include "support/default_texts.h"

namespace gridvane::bench {

GarageFolder::GarageFolder(int setups) {
  namespace fs = std::filesystem;
  static constexpr const char* kFolders[] = {"atlanta",  "bristol",  "chrltte",  "darlingt", "dover",  "nwenglnd",
                                             "mrtnsvil", "michigan", "wilkes",   "phoenix",  "pocono", "richmon",
                                             "rocking",  "searspt",  "taladega", "watglen",  "tests",  "friends"};
  auto texts = testing::DefaultTexts();
  setupPaths_.reserve(static_cast<std::size_t>(setups));
  for (int n = 0; n < setups; ++n) {
    const fs::path folder = folder_.Root() / kFolders[n % std::size(kFolders)];
    fs::create_directories(folder);
    texts[0] = std::to_string(30 + n % 40);
    const std::string comment = "Run " + std::to_string(n) + (n % 3 == 0 ? " qualifying\r\nfresh tires" : " race");
    const std::string path = (folder / ("s" + std::to_string(n) + ".stg")).string();
    std::ofstream(path, std::ios::binary) << *EncodeSetup(texts, comment, "SETUP.ST");
    setupPaths_.push_back(path);
  }
}

std::size_t ReadWhole(const std::vector<std::string>& paths) {
  char buffer[4096];
  std::size_t bytes = 0;
  for (const std::string& path : paths) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes += static_cast<std::size_t>(got);
    ::close(fd);
  }
  return bytes;
}

}  // namespace gridvane::bench
