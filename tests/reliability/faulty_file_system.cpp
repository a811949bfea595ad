#include "faulty_file_system.h"

namespace gridvane {
namespace {

Unexpected<std::string> InjectedFault(const char* step) { return Unexpected{std::string("Injected fault in ") + step}; }

}  // namespace

void FaultyFileSystem::FailAt(int step) {
  failAt_ = step;
  injected_ = false;
  steps_.clear();
  bytesRequested_ = 0;
  bytesDelivered_ = 0;
}

bool FaultyFileSystem::Fails(const char* name) {
  steps_.emplace_back(name);
  if (Steps() != failAt_) return false;
  injected_ = true;
  return true;
}

Expected<int, std::string> FaultyFileSystem::OpenForReading(const std::string& path) {
  if (Fails("OpenForReading")) return InjectedFault("OpenForReading");
  return real_.OpenForReading(path);
}

Expected<std::string, std::string> FaultyFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  bytesRequested_ += count;
  if (Fails("ReadAt")) return InjectedFault("ReadAt");
  auto bytes = real_.ReadAt(handle, offset, count);
  if (bytes) bytesDelivered_ += bytes->size();
  return bytes;
}

void FaultyFileSystem::Close(int handle) { real_.Close(handle); }

Expected<TargetInfo, std::string> FaultyFileSystem::InspectTarget(const std::string& path) {
  if (Fails("InspectTarget")) return InjectedFault("InspectTarget");
  return real_.InspectTarget(path);
}

Expected<int, std::string> FaultyFileSystem::CreateTemporary(const std::string& folder, mode_t mode,
                                                             std::string& createdPath) {
  if (Fails("CreateTemporary")) return InjectedFault("CreateTemporary");
  return real_.CreateTemporary(folder, mode, createdPath);
}

Expected<Done, std::string> FaultyFileSystem::Write(int handle, std::string_view bytes) {
  if (Fails("Write")) {
    // A disk that fills up mid-write: the first half lands, then the error.
    (void)real_.Write(handle, bytes.substr(0, bytes.size() / 2));
    return InjectedFault("Write");
  }
  return real_.Write(handle, bytes);
}

Expected<Done, std::string> FaultyFileSystem::Flush(int handle) {
  if (Fails("Flush")) return InjectedFault("Flush");
  if (skipFlush_) return Done{};
  return real_.Flush(handle);
}

Expected<Done, std::string> FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Fails("Rename")) return InjectedFault("Rename");
  return real_.Rename(from, to);
}

void FaultyFileSystem::Remove(const std::string& path) { real_.Remove(path); }

}  // namespace gridvane
