/*
 * Passes file calls on to a real file system and breaks the one that FailAt picked. Each call that
 * can fail goes through Fails first, which records it and decides whether it returns an injected
 * error, throws or reaches the real files. Close and Remove skip that check, so cleaning up after
 * a fault still works and does not shift the step numbers.
 */
#include "faulty_file_system.h"

#include <stdexcept>

namespace gridvane {
namespace {

Unexpected<FileError> InjectedFault(const char* step) {
  return Unexpected{FileError{FileErrorKind::System, std::string("Injected fault in ") + step}};
}

}  // namespace

// Call this before each run, as steps are counted from here. The open handle count, the flush
// setting and the target alteration are kept, so a handle leaked by an earlier run still shows.
void FaultyFileSystem::FailAt(int step, Fault fault) {
  failAt_ = step;
  fault_ = fault;
  injected_ = false;
  steps_.clear();
  bytesRequested_ = 0;
  bytesDelivered_ = 0;
}

// The name is recorded before the comparison, so Steps() is already this call's own number: 1 hits
// the first call and 0 never matches. The count only grows until the next FailAt, so the fault
// strikes once.
bool FaultyFileSystem::Fails(const char* name) {
  steps_.emplace_back(name);
  if (Steps() != failAt_) return false;
  injected_ = true;
  if (fault_ == Fault::Exception) throw std::runtime_error(std::string("Injected exception in ") + name);
  return true;
}

// Only a successful open counts, since a failed one gives no handle to close.
Expected<int, FileError> FaultyFileSystem::Opened(Expected<int, FileError> handle) {
  if (handle) ++openHandles_;
  return handle;
}

Expected<int, FileError> FaultyFileSystem::OpenForReading(const std::string& path) {
  if (Fails("OpenForReading")) return InjectedFault("OpenForReading");
  return Opened(real_.OpenForReading(path));
}

Expected<std::string, FileError> FaultyFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  // Counted ahead of the fault check, so a read made to fail still shows as requested but not
  // delivered.
  bytesRequested_ += count;
  if (Fails("ReadAt")) return InjectedFault("ReadAt");
  auto bytes = real_.ReadAt(handle, offset, count);
  if (bytes) bytesDelivered_ += bytes->size();
  return bytes;
}

Expected<std::uint64_t, FileError> FaultyFileSystem::SizeOf(int handle) {
  if (Fails("SizeOf")) return InjectedFault("SizeOf");
  return real_.SizeOf(handle);
}

void FaultyFileSystem::Close(int handle) {
  --openHandles_;
  real_.Close(handle);
}

Expected<TargetInfo, FileError> FaultyFileSystem::InspectTarget(const std::string& path) {
  if (Fails("InspectTarget")) return InjectedFault("InspectTarget");
  auto target = real_.InspectTarget(path);
  if (target && alter_) alter_(*target);
  return target;
}

Expected<int, FileError> FaultyFileSystem::OpenForWriting(const std::string& path) {
  if (Fails("OpenForWriting")) return InjectedFault("OpenForWriting");
  return Opened(real_.OpenForWriting(path));
}

Expected<int, FileError> FaultyFileSystem::CreateTemporary(const std::string& folder, std::string& createdPath) {
  if (Fails("CreateTemporary")) return InjectedFault("CreateTemporary");
  return Opened(real_.CreateTemporary(folder, createdPath));
}

Expected<Done, FileError> FaultyFileSystem::CopyIdentity(int from, int to) {
  if (Fails("CopyIdentity")) return InjectedFault("CopyIdentity");
  return real_.CopyIdentity(from, to);
}

Expected<Done, FileError> FaultyFileSystem::WriteAt(int handle, std::size_t offset, std::string_view bytes) {
  // Fails may throw instead of returning true, and the catch makes that form leave half the bytes
  // too: of 9 bytes, 4 land.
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

Expected<Done, FileError> FaultyFileSystem::Flush(int handle) {
  if (Fails("Flush")) return InjectedFault("Flush");
  // Tested after Fails, so a skipped flush keeps its step number and can still be made to fail.
  if (skipFlush_) return Done{};
  return real_.Flush(handle);
}

Expected<Done, FileError> FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Fails("Rename")) return InjectedFault("Rename");
  return real_.Rename(from, to);
}

Expected<Done, FileError> FaultyFileSystem::FlushFolder(const std::string& folder) {
  if (Fails("FlushFolder")) return InjectedFault("FlushFolder");
  if (skipFlush_) return Done{};
  return real_.FlushFolder(folder);
}

void FaultyFileSystem::Remove(const std::string& path) { real_.Remove(path); }

}  // namespace gridvane
