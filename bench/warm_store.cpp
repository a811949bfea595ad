#include "warm_store.h"

#include <sqlite3.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "history/version_store.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"
#include "support/temp_folder.h"

namespace gridvane::bench {
namespace {

constexpr std::size_t kRearWeight = 12;
// The rear weights the versions cycle through.
constexpr int kWeights = 500;
// Changed whenever FillStore writes other rows, so that a kept store made
// the old way is made again.
constexpr int kFillRecipe = 1;

bool Failed(sqlite3* db, const char* what) {
  std::fprintf(stderr, "cannot fill the version store (%s): %s\n", what, db ? sqlite3_errmsg(db) : "out of memory");
  return true;
}

void RemoveStore(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  std::filesystem::remove(file.string() + "-wal", error);
  std::filesystem::remove(file.string() + "-shm", error);
}

// A store with the schema the store makes today, and no versions.
bool MakeEmptyStore(const std::string& storeFile) {
  const std::filesystem::path file(storeFile);
  RemoveStore(file);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  VersionStore store(storeFile);
  if (const auto listed = store.List(WarmSetupPath(0)); !listed) {
    std::fprintf(stderr, "cannot make the version store: %s\n", listed.error().message.c_str());
    return false;
  }
  return true;
}

// The schema a store made today has, as one text: its tables and indexes
// as SQLite keeps them, and its schema version.
std::string TodaysSchema() {
  const testing::TempFolder folder("gridvane-schema-");
  const std::string file = folder / "history.sqlite";
  if (!MakeEmptyStore(file)) std::exit(1);
  std::string schema;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT * FROM (SELECT type || ' ' || name || ' ' || COALESCE(sql, '') FROM sqlite_master "
                       "ORDER BY name) UNION ALL SELECT user_version FROM pragma_user_version",
                       -1, &read, nullptr);
    while (read && sqlite3_step(read) == SQLITE_ROW) {
      schema += reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
      schema += '\n';
    }
    sqlite3_finalize(read);
  }
  sqlite3_close(db);
  if (schema.empty()) {
    std::fprintf(stderr, "cannot read the version store's schema\n");
    std::exit(1);
  }
  return schema;
}

// FNV-1a, as 16 hex digits: names a kept store after what it was made from.
std::string Fingerprint(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
  return hex;
}

}  // namespace

std::string SetupWithRearWeight(int rearWeight) {
  auto texts = testing::DefaultTexts();
  texts[kRearWeight] = std::to_string(rearWeight);
  return EncodeSetup(texts, "a comment of a few words", "BRISTOL.").value();
}

std::string WarmSetupPath(int k) { return "/home/racer/setups/bristol/SETUP" + std::to_string(k) + ".STG"; }

bool FillStore(const std::string& storeFile, const StoreShape& shape) {
  // The store makes its own schema, so that the rows below fit it.
  if (!MakeEmptyStore(storeFile)) return false;
  std::vector<std::string> weights;
  for (int n = 0; n < kWeights; ++n) weights.push_back(SetupWithRearWeight(1000 + n));
  std::vector<std::string> paths;
  for (int k = 0; k < shape.setups; ++k) paths.push_back(shape.path(k));

  sqlite3* db = nullptr;
  bool failed = sqlite3_open(storeFile.c_str(), &db) != SQLITE_OK && Failed(db, "open");
  sqlite3_stmt* insert = nullptr;
  // A store being made needs no safety from a crash: it is made again.
  failed = failed || (sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK &&
                      Failed(db, "begin"));
  failed = failed || (sqlite3_prepare_v2(db,
                                         "INSERT INTO versions (path, time, source, content, summary) "
                                         "VALUES (?1, 0, 'saved', ?2, 'Rear Weight +5')",
                                         -1, &insert, nullptr) != SQLITE_OK &&
                      Failed(db, "prepare"));
  for (int n = 0; n < shape.versions && !failed; ++n) {
    const std::string& bytes = weights[static_cast<std::size_t>(n % kWeights)];
    for (int k = 0; k < shape.setups && !failed; ++k) {
      const std::string& path = paths[static_cast<std::size_t>(k)];
      sqlite3_bind_text(insert, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_STATIC);
      sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
      failed = sqlite3_step(insert) != SQLITE_DONE && Failed(db, "insert");
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  // The runs, a few for every version, their laps a second or so apart.
  sqlite3_stmt* run = nullptr;
  if (shape.runsPerVersion > 0 && !failed) {
    failed = sqlite3_prepare_v2(db,
                                "INSERT INTO runs (version, time, best_ms, laps, note) "
                                "SELECT id, 0, 15000 + (id * 7 + ?1 * 131) % 1000, 10, 'loose off 4' FROM versions",
                                -1, &run, nullptr) != SQLITE_OK &&
             Failed(db, "prepare the runs");
    for (int r = 0; r < shape.runsPerVersion && !failed; ++r) {
      sqlite3_bind_int(run, 1, r);
      failed = sqlite3_step(run) != SQLITE_DONE && Failed(db, "insert the runs");
      sqlite3_reset(run);
    }
  }
  sqlite3_finalize(run);
  failed = failed || (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && Failed(db, "commit"));
  sqlite3_close(db);
  return !failed;
}

bool FillWarmStore(const std::string& storeFile) { return FillStore(storeFile, StoreShape{}); }

const std::string& WarmStoreFile() {
  static const testing::TempFolder folder("gridvane-warm-store-");
  static const std::string file = [] {
    const std::string path = folder / "history.sqlite";
    if (!FillWarmStore(path)) std::exit(1);
    return path;
  }();
  return file;
}

const std::string& MillionStoreFile() {
  static const std::string file = [] {
    namespace fs = std::filesystem;
    const StoreShape shape{kMillionSetups, kWarmVersionsPerSetup, WarmSetupPath};
    const std::string made = std::to_string(kFillRecipe) + " " + std::to_string(shape.setups) + "x" +
                             std::to_string(shape.versions) + "\n" + TodaysSchema();
    const fs::path kept = fs::path(GRIDVANE_BENCH_FIXTURES) / ("store-1000000-" + Fingerprint(made) + ".sqlite");
    std::error_code error;
    if (fs::exists(kept, error)) return kept.string();
    // Made under another name and renamed when whole, so that a run
    // stopped halfway leaves no store that looks kept.
    const fs::path making = kept.string() + ".making";
    std::fprintf(stderr, "making a version store of 1,000,000 versions in %s (once)\n", kept.string().c_str());
    if (!FillStore(making.string(), shape)) std::exit(1);
    RemoveStore(kept);
    fs::rename(making, kept, error);
    if (error) {
      std::fprintf(stderr, "cannot keep %s: %s\n", kept.string().c_str(), error.message().c_str());
      std::exit(1);
    }
    return kept.string();
  }();
  return file;
}

bool CopyMillionStore(const std::string& storeFile) {
  namespace fs = std::filesystem;
  const std::string& from = MillionStoreFile();
  const fs::path to(storeFile);
  RemoveStore(to);
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  fs::copy_file(from, to, error);
  if (error) {
    std::fprintf(stderr, "cannot copy %s to %s: %s\n", from.c_str(), storeFile.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

const std::string& CopyOfMillionStore() {
  static const testing::TempFolder folder("gridvane-million-store-");
  static const std::string file = [] {
    const std::string path = folder / "history.sqlite";
    if (!CopyMillionStore(path)) std::exit(1);
    return path;
  }();
  return file;
}

}  // namespace gridvane::bench
