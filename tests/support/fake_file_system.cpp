#include "support/fake_file_system.h"

#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <utility>

namespace gridvane::testing {
namespace {

Unexpected<FileError> InjectedFault(const char* step) {
  return Unexpected{FileError{FileErrorKind::System, std::string("Injected fault in ") + step}};
}

Unexpected<FileError> NoSuchFile() {
  return Unexpected{FileError{FileErrorKind::System, "No such file or directory", SystemCause::NoSuchName}};
}

Unexpected<FileError> SystemError(const char* description) {
  return Unexpected{FileError{FileErrorKind::System, description}};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The path with one "/" between names and none at the end, as a folder is
// kept in memory.
std::string Tidy(const std::string& path) {
  std::string tidy;
  for (const char c : path) {
    if (c != '/' || tidy.empty() || tidy.back() != '/') tidy += c;
  }
  if (tidy.size() > 1 && tidy.back() == '/') tidy.pop_back();
  return tidy;
}

}  // namespace

// The files held in memory: what the double hands its calls to when it
// has no real file system.
class FakeFileSystem::Memory final : public FileSystem {
 public:
  void Put(const std::string& path, std::string bytes) {
    files_[path] = std::move(bytes);
    ++writes_[path];
  }
  void Take(const std::string& path, const std::optional<std::string>& to) {
    auto found = files_.find(path);
    if (found == files_.end()) return;
    if (to) Put(*to, std::move(found->second));
    files_.erase(found);
  }
  void Deny(const std::string& path) { denied_[path] = true; }
  std::optional<std::string> Bytes(const std::string& path) const {
    auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second;
  }
  int Writes(const std::string& path) const {
    auto found = writes_.find(path);
    return found == writes_.end() ? 0 : found->second;
  }
  // A file's time: a second on for each write.
  std::int64_t Modified(const std::string& path) const { return std::int64_t{Writes(path)} * 1'000'000'000; }

  Expected<OpenedFile, FileError> OpenForReading(const std::string& path) override {
    auto found = files_.find(path);
    if (found == files_.end()) return NoSuchFile();
    if (denied_[path]) {
      return Unexpected{FileError{FileErrorKind::System, "Permission denied", SystemCause::NoPermission}};
    }
    const std::uint64_t size = found->second.size();
    const std::int64_t modified = Modified(path);
    return OpenedFile{*Opened(Open{path, found->second}), size, modified};
  }
  Expected<std::string, FileError> ReadAt(int handle, std::size_t offset, std::size_t count) override {
    const std::string& bytes = open_.at(handle).bytes;
    if (offset >= bytes.size()) return std::string();
    return bytes.substr(offset, count);
  }
  void Close(int handle) override { open_.erase(handle); }
  Expected<TargetInfo, FileError> InspectTarget(const std::string& path) override {
    TargetInfo info;
    info.path = path;
    info.folder = FolderOf(path);
    info.exists = files_.count(path) > 0;
    info.folderWritable = true;
    info.links = info.exists ? 1 : 0;
    return info;
  }
  Expected<int, FileError> OpenForWriting(const std::string& path) override {
    if (files_.count(path) == 0) return NoSuchFile();
    ++writes_[path];
    return Opened(Open{path, ""});
  }
  Expected<int, FileError> CreateTemporary(const std::string& folder, std::string& createdPath) override {
    createdPath = folder + "/.temporary-" + std::to_string(++temporaries_);
    files_[createdPath].clear();
    return Opened(Open{createdPath, ""});
  }
  // Its temporary files are never left behind.
  void RemoveAbandonedTemporaries(const std::string&) override {}
  Expected<Done, FileError> CopyIdentity(int, int) override { return Done{}; }
  Expected<std::uint64_t, FileError> Reserve(int handle, std::uint64_t) override {
    return files_.at(open_.at(handle).path).size();
  }
  Expected<Done, FileError> WriteAt(int handle, std::size_t offset, std::string_view bytes) override {
    std::string& file = files_.at(open_.at(handle).path);
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
    file.replace(offset, bytes.size(), bytes);
    return Done{};
  }
  Expected<Done, FileError> Flush(int) override { return Done{}; }
  Expected<Done, FileError> Rename(const std::string& from, const std::string& to) override {
    auto found = files_.find(from);
    if (found == files_.end()) return NoSuchFile();
    Put(to, std::move(found->second));
    files_.erase(found);
    return Done{};
  }
  Expected<Done, FileError> FlushFolder(const std::string&) override { return Done{}; }
  void Remove(const std::string& path) override { files_.erase(path); }
  Expected<std::vector<FolderEntry>, FileError> ListFolder(const std::string& folder) override {
    if (files_.count(Tidy(folder)) > 0) return SystemError("Not a directory");
    if (!IsFolder(folder)) return NoSuchFile();
    const std::string prefix = Tidy(folder) == "/" ? "/" : Tidy(folder) + "/";
    std::map<std::string, EntryKind> names;
    const auto add = [&](const std::string& path, EntryKind kind) {
      if (!path.starts_with(prefix) || path.size() == prefix.size()) return;
      const std::string rest = path.substr(prefix.size());
      const std::size_t slash = rest.find('/');
      names.emplace(rest.substr(0, slash), slash == std::string::npos ? kind : EntryKind::Folder);
    };
    for (const auto& [path, bytes] : files_) add(path, EntryKind::RegularFile);
    for (const std::string& path : folders_) add(path, EntryKind::Folder);
    std::vector<FolderEntry> entries;
    for (const auto& [name, kind] : names) entries.push_back({name, kind});
    return entries;
  }
  Expected<PathFacts, FileError> FactsOf(const std::string& path) override {
    auto found = files_.find(path);
    if (found != files_.end()) {
      return PathFacts{EntryKind::RegularFile, found->second.size(), Modified(path)};
    }
    if (IsFolder(path)) return PathFacts{EntryKind::Folder, 0, 0};
    return NoSuchFile();
  }
  Expected<std::string, FileError> RealPath(const std::string& path) override {
    if (files_.count(path) == 0 && !IsFolder(path)) return NoSuchFile();
    return Tidy(path);
  }
  Expected<Done, FileError> MakeFolder(const std::string& folder) override {
    const std::string made = Tidy(folder);
    if (IsFolder(made)) return Done{};
    if (files_.count(made) > 0) return SystemError("File exists");
    if (!IsFolder(FolderOf(made))) return NoSuchFile();
    folders_.insert(made);
    return Done{};
  }

 private:
  // Made, or holding a file or a folder; the root and the current folder
  // are always there.
  bool IsFolder(const std::string& path) const {
    const std::string folder = Tidy(path);
    if (folder.empty() || folder == "/" || folder == "." || folders_.count(folder) > 0) return true;
    const std::string prefix = folder + "/";
    const auto file = files_.lower_bound(prefix);
    if (file != files_.end() && file->first.starts_with(prefix)) return true;
    const auto inner = folders_.lower_bound(prefix);
    return inner != folders_.end() && inner->starts_with(prefix);
  }

  struct Open {
    std::string path;
    std::string bytes;  // what a reading handle sees
  };
  Expected<int, FileError> Opened(Open open) {
    open_[nextHandle_] = std::move(open);
    return nextHandle_++;
  }

  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;  // made, tidy
  std::map<std::string, int> writes_;
  std::map<std::string, bool> denied_;
  std::map<int, Open> open_;
  int nextHandle_ = 3;
  int temporaries_ = 0;
};

FakeFileSystem::FakeFileSystem() : memory_(std::make_unique<Memory>()), real_(*memory_) {}

FakeFileSystem::FakeFileSystem(FileSystem& real) : real_(real) {}

FakeFileSystem::~FakeFileSystem() = default;

FakeFileSystem::Memory& FakeFileSystem::InMemory() const {
  if (!memory_) throw std::logic_error("the file system is a real one, not one in memory");
  return *memory_;
}

void FakeFileSystem::Put(const std::string& path, std::string bytes) { InMemory().Put(path, std::move(bytes)); }

void FakeFileSystem::Take(const std::string& path, const std::optional<std::string>& to) { InMemory().Take(path, to); }

void FakeFileSystem::Deny(const std::string& path) { InMemory().Deny(path); }

std::optional<std::string> FakeFileSystem::Bytes(const std::string& path) const { return InMemory().Bytes(path); }

int FakeFileSystem::Writes(const std::string& path) const { return InMemory().Writes(path); }

void FakeFileSystem::FailAt(int step, Fault fault) {
  failAt_ = step;
  failEvery_ = false;
  fault_ = fault;
  ResetCounts();
}

void FakeFileSystem::ResetCounts() {
  injected_ = false;
  steps_.clear();
  bytesRequested_ = 0;
  bytesDelivered_ = 0;
  readOpens_.clear();
  writeOpens_ = 0;
}

void FakeFileSystem::FailEveryStep(Fault fault) {
  FailAt(0, fault);
  failEvery_ = true;
}

bool FakeFileSystem::Fails(const char* name) {
  steps_.emplace_back(name);
  if (!failEvery_ && Steps() != failAt_) return false;
  injected_ = true;
  if (fault_ == Fault::Exception) throw std::runtime_error(std::string("Injected exception in ") + name);
  if (fault_ == Fault::OutOfMemory) throw std::bad_alloc();
  return true;
}

template <class Handle>
Expected<Handle, FileError> FakeFileSystem::Opened(Expected<Handle, FileError> handle) {
  if (handle) ++openHandles_;
  return handle;
}

Expected<OpenedFile, FileError> FakeFileSystem::OpenForReading(const std::string& path) {
  if (onOpen_) onOpen_(path);
  ++readOpens_[path];
  if (Fails("OpenForReading")) return InjectedFault("OpenForReading");
  return Opened(real_.OpenForReading(path));
}

Expected<std::string, FileError> FakeFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  bytesRequested_ += count;
  if (Fails("ReadAt")) return InjectedFault("ReadAt");
  auto bytes = real_.ReadAt(handle, offset, count);
  if (bytes) bytesDelivered_ += bytes->size();
  return bytes;
}


void FakeFileSystem::Close(int handle) {
  --openHandles_;
  real_.Close(handle);
}

Expected<TargetInfo, FileError> FakeFileSystem::InspectTarget(const std::string& path) {
  if (Fails("InspectTarget")) return InjectedFault("InspectTarget");
  auto target = real_.InspectTarget(path);
  if (target && alter_) alter_(*target);
  return target;
}

Expected<int, FileError> FakeFileSystem::OpenForWriting(const std::string& path) {
  ++writeOpens_;
  if (Fails("OpenForWriting")) return InjectedFault("OpenForWriting");
  return Opened(real_.OpenForWriting(path));
}

Expected<int, FileError> FakeFileSystem::CreateTemporary(const std::string& folder, std::string& createdPath) {
  ++writeOpens_;
  if (Fails("CreateTemporary")) return InjectedFault("CreateTemporary");
  return Opened(real_.CreateTemporary(folder, createdPath));
}

void FakeFileSystem::RemoveAbandonedTemporaries(const std::string& folder) { real_.RemoveAbandonedTemporaries(folder); }

Expected<Done, FileError> FakeFileSystem::CopyIdentity(int from, int to) {
  if (Fails("CopyIdentity")) return InjectedFault("CopyIdentity");
  return real_.CopyIdentity(from, to);
}

Expected<std::uint64_t, FileError> FakeFileSystem::Reserve(int handle, std::uint64_t size) {
  if (Fails("Reserve")) return InjectedFault("Reserve");
  return real_.Reserve(handle, size);
}

Expected<Done, FileError> FakeFileSystem::WriteAt(int handle, std::size_t offset, std::string_view bytes) {
  try {
    if (Fails("WriteAt")) {
      // A disk that fills up mid-write: the first half lands, then the error.
      (void)real_.WriteAt(handle, offset, bytes.substr(0, bytes.size() / 2));
      return InjectedFault("WriteAt");
    }
  } catch (...) {
    (void)real_.WriteAt(handle, offset, bytes.substr(0, bytes.size() / 2));
    throw;
  }
  return real_.WriteAt(handle, offset, bytes);
}

Expected<Done, FileError> FakeFileSystem::Flush(int handle) {
  if (Fails("Flush")) return InjectedFault("Flush");
  if (skipFlush_) return Done{};
  return real_.Flush(handle);
}

Expected<Done, FileError> FakeFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Fails("Rename")) return InjectedFault("Rename");
  return real_.Rename(from, to);
}

Expected<Done, FileError> FakeFileSystem::FlushFolder(const std::string& folder) {
  if (Fails("FlushFolder")) return InjectedFault("FlushFolder");
  if (skipFlush_) return Done{};
  return real_.FlushFolder(folder);
}

void FakeFileSystem::Remove(const std::string& path) { real_.Remove(path); }

Expected<std::vector<FolderEntry>, FileError> FakeFileSystem::ListFolder(const std::string& folder) {
  if (Fails("ListFolder")) return InjectedFault("ListFolder");
  return real_.ListFolder(folder);
}

Expected<PathFacts, FileError> FakeFileSystem::FactsOf(const std::string& path) {
  if (Fails("FactsOf")) return InjectedFault("FactsOf");
  return real_.FactsOf(path);
}

Expected<std::string, FileError> FakeFileSystem::RealPath(const std::string& path) {
  if (Fails("RealPath")) return InjectedFault("RealPath");
  return real_.RealPath(path);
}

Expected<Done, FileError> FakeFileSystem::MakeFolder(const std::string& folder) {
  if (Fails("MakeFolder")) return InjectedFault("MakeFolder");
  return real_.MakeFolder(folder);
}

}  // namespace gridvane::testing
