#include "cli/history_command.h"

#include <charconv>
#include <iomanip>
#include <unordered_map>
#include <system_error>

#include "cli/cli_messages.h"
#include "cli/setup_output.h"
#include "common/full_path.h"
#include "common/json_text.h"
#include "common/terminal_text.h"
#include "common/translation.h"
#include "common/utf8.h"
#include "history/change_summary.h"
#include "editor/history_messages.h"
#include "history/lap_time.h"
#include "history/version_diary.h"
#include "history/version_store.h"
#include "setupfile/setup_codec.h"

namespace gridvane::cli {
namespace {

StoreOptions ReadingOnly() {
  StoreOptions options;
  options.readOnly = true;
  return options;
}

// Whether the store's failure only says that nothing has been kept yet: no
// data folder, or no file where the store would be.
bool NoStoreYet(const StoreError& error) { return error.failure == StoreFailure::Missing; }

// What the runs tell of each version, and which was fastest.
struct Diary {
  std::unordered_map<std::int64_t, VersionDiary> byVersion;
  std::int64_t fastest = 0;

  const VersionDiary* Of(std::int64_t id) const {
    const auto found = byVersion.find(id);
    return found == byVersion.end() ? nullptr : &found->second;
  }
};

void WriteText(const CliContext& context, const std::string& file, const std::vector<VersionInfo>& versions,
               std::int64_t letGo, const Diary& diary) {
  std::ostream& out = context.out;
  if (versions.empty()) {
    out << NoVersionsKeptMessage(Printable(file)) << '\n';
    if (letGo > 0) out << LetGoLine(letGo) << '\n';
    return;
  }
  out << VersionsOfMessage(Printable(file)) << '\n';
  for (const VersionInfo& v : versions) {
    out << std::setw(6) << v.id << "  " << VersionTimeText(v.timeMs) << "  "
        // A word of eight characters or more still leaves a space before the summary.
        << LeftAligned(Tr("VersionSources", SourceName(v.source)) + ' ', 8)
        << Printable(ShownChangeSummary(v.summary));
    if (!v.label.empty()) out << "  [" << Printable(v.label) << ']';
    if (const VersionDiary* runs = diary.Of(v.id)) {
      out << VersionRunsMessage(ShownLapTime(runs->bestMs), runs->runs);
      if (v.id == diary.fastest) out << FastestMark();
    }
    out << '\n';
  }
  if (letGo > 0) out << LetGoLine(letGo) << '\n';
}

void WriteJson(const CliContext& context, const std::string& file, const std::vector<VersionInfo>& versions,
               std::int64_t letGo, const Diary& diary) {
  std::ostream& out = context.out;
  out << "{\n  \"file\": " << JsonString(file) << ",\n  \"versions\": [";
  for (std::size_t k = 0; k < versions.size(); ++k) {
    const VersionInfo& v = versions[k];
    out << (k == 0 ? "\n" : ",\n") << "    {\"id\": " << v.id << ", \"time\": " << JsonString(VersionTimeText(v.timeMs))
        << ", \"source\": " << JsonString(SourceName(v.source)) << ", \"summary\": " << JsonString(v.summary)
        << ", \"label\": " << JsonString(v.label);
    const VersionDiary* runs = diary.Of(v.id);
    out << ", \"runs\": " << (runs ? runs->runs : 0)
        << ", \"best_ms\": " << (runs ? std::to_string(runs->bestMs) : std::string("null")) << '}';
  }
  out << (versions.empty() ? "]" : "\n  ]") << ",\n  \"let_go\": " << letGo << "\n}\n";
}

}  // namespace

int RunHistory(const CliContext& context, const std::string& storeFile, const std::string& path, bool json) {
  VersionStore store(storeFile, ReadingOnly());
  const std::string file = FullPath(path);
  auto versions = store.List(path);
  if (!versions && !NoStoreYet(versions.error())) {
    context.err << ErrorLine(versions.error().message);
    return kExitTrouble;
  }
  Expected<std::int64_t, StoreError> letGo = std::int64_t{0};
  if (versions) letGo = store.LetGo(path);
  if (!letGo) {
    context.err << ErrorLine(letGo.error().message);
    return kExitTrouble;
  }
  Diary diary;
  if (versions && !versions->empty()) {
    const auto runs = store.Runs(path);
    if (!runs) {
      context.err << ErrorLine(runs.error().message);
      return kExitTrouble;
    }
    diary.byVersion = DiaryByVersion(*runs);
    diary.fastest = FastestVersion(*runs);
  }
  const std::vector<VersionInfo> none;
  const auto& list = versions ? *versions : none;
  if (json) {
    WriteJson(context, file, list, *letGo, diary);
  } else {
    WriteText(context, file, list, *letGo, diary);
  }
  return kExitSuccess;
}

int RunRestore(const CliContext& context, const std::string& storeFile, const std::string& id, const std::string& out,
               bool force) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size() || number <= 0) {
    context.err << ErrorLine(NoVersionIdMessage(id));
    return kExitTrouble;
  }
  VersionStore store(storeFile, ReadingOnly());
  auto version = store.Get(number);
  if (!version) {
    context.err << ErrorLine(version.error().message);
    return kExitTrouble;
  }
  // The store keeps only what decodes, but its file can be damaged or
  // written by another program: read the bytes as an open would first.
  if (const auto setup = DecodeSetup(version->bytes); !setup) {
    context.err << ErrorLine(VersionHoldsNoSetupMessage(number, setup.error().description));
    return kExitTrouble;
  }
  return WriteSetupOut(context, out, version->bytes, force, ReadFrom{storeFile, IsVersionStoreMessage});
}

}  // namespace gridvane::cli
