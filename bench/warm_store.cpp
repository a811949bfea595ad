#include "warm_store.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "history/version_store.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"
#include "support/temp_folder.h"

namespace gridvane::bench {
namespace {

constexpr std::size_t kRearWeight = 12;

bool Failed(sqlite3* db, const char* what) {
  std::fprintf(stderr, "cannot fill the version store (%s): %s\n", what, db ? sqlite3_errmsg(db) : "out of memory");
  return true;
}

}  // namespace

std::string SetupWithRearWeight(int rearWeight) {
  auto texts = testing::DefaultTexts();
  texts[kRearWeight] = std::to_string(rearWeight);
  return EncodeSetup(texts, "a comment of a few words", "BRISTOL.").value();
}

std::string WarmSetupPath(int k) { return "/home/racer/setups/bristol/SETUP" + std::to_string(k) + ".STG"; }

bool FillWarmStore(const std::string& storeFile) {
  const std::filesystem::path file(storeFile);
  std::error_code error;
  std::filesystem::remove(file, error);
  std::filesystem::remove(file.string() + "-wal", error);
  std::filesystem::remove(file.string() + "-shm", error);
  std::filesystem::create_directories(file.parent_path(), error);
  {
    // The store makes its own schema, so that the rows below fit it.
    VersionStore store(storeFile);
    if (const auto listed = store.List(WarmSetupPath(0)); !listed) {
      std::fprintf(stderr, "cannot make the version store: %s\n", listed.error().message.c_str());
      return false;
    }
  }
  sqlite3* db = nullptr;
  bool failed = sqlite3_open(storeFile.c_str(), &db) != SQLITE_OK && Failed(db, "open");
  sqlite3_stmt* insert = nullptr;
  failed = failed || (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK && Failed(db, "begin"));
  failed = failed || (sqlite3_prepare_v2(db,
                                         "INSERT INTO versions (path, time, source, content, summary) "
                                         "VALUES (?1, 0, 'saved', ?2, 'Rear Weight +5')",
                                         -1, &insert, nullptr) != SQLITE_OK &&
                      Failed(db, "prepare"));
  for (int n = 0; n < kWarmVersionsPerSetup && !failed; ++n) {
    const std::string bytes = SetupWithRearWeight(1000 + n);
    for (int k = 0; k < kWarmSetups && !failed; ++k) {
      const std::string path = WarmSetupPath(k);
      sqlite3_bind_text(insert, 1, path.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      failed = sqlite3_step(insert) != SQLITE_DONE && Failed(db, "insert");
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  failed = failed || (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && Failed(db, "commit"));
  sqlite3_close(db);
  return !failed;
}

const std::string& WarmStoreFile() {
  static const testing::TempFolder folder("gridvane-warm-store-");
  static const std::string file = [] {
    const std::string path = folder / "history.sqlite";
    if (!FillWarmStore(path)) std::exit(1);
    return path;
  }();
  return file;
}

}  // namespace gridvane::bench
