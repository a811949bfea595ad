#include "setupfile/windows_file_system.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>

#include "common/windows_text.h"

namespace gridvane {
namespace {

// The system's description of an error, without the closing full stop and
// line end, as strerror gives it on Linux.
std::string ErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length > 0 && buffer != nullptr) text = Utf8FromUtf16(std::wstring_view(buffer, length));
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  if (text.empty()) text = "Windows error " + std::to_string(error);
  return text;
}

std::string LastErrorText() { return ErrorText(::GetLastError()); }

std::wstring Wide(const std::string& path) { return Utf16FromUtf8(path); }

// Every way of sharing allowed, as a POSIX open shares: another program
// reading, writing or renaming the file does not make ours fail.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens an existing path, symbolic links followed. Backup semantics let a
// folder open too, so that it is refused as "Not a regular file" as on
// Linux rather than with whatever error opening it would give.
HANDLE OpenExisting(const std::string& path, DWORD access) {
  return ::CreateFileW(Wide(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

// A file on a disk, not a folder, device, console or pipe.
bool IsRegularFile(HANDLE handle) {
  if (::GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information)) return false;
  return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The path a symbolic link leads to, in the form Windows reports it
// ("\\?\C:\...").
Expected<std::string, std::string> FinalPath(HANDLE handle) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return Unexpected{LastErrorText()};
    if (length < buffer.size()) return Utf8FromUtf16(std::wstring_view(buffer.data(), length));
    buffer.resize(length + 1);
  }
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

// A name part that another save, in this process or another, is most
// unlikely to pick at the same moment; CREATE_NEW settles a clash anyway.
std::string UniqueSuffix() {
  static std::atomic<std::uint32_t> counter{0};
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  const std::uint64_t mix = (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 40) ^
                            static_cast<std::uint64_t>(now.QuadPart) ^
                            (static_cast<std::uint64_t>(counter.fetch_add(1)) << 20);
  char text[17];
  std::snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(mix & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace

WindowsFileSystem::~WindowsFileSystem() {
  for (void* handle : handles_) {
    if (handle != nullptr) ::CloseHandle(handle);
  }
}

int WindowsFileSystem::Keep(void* systemHandle) {
  const auto free = std::find(handles_.begin(), handles_.end(), nullptr);
  if (free != handles_.end()) {
    *free = systemHandle;
    return static_cast<int>(free - handles_.begin());
  }
  handles_.push_back(systemHandle);
  return static_cast<int>(handles_.size() - 1);
}

void* WindowsFileSystem::SystemHandle(int handle) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size()) return nullptr;
  return handles_[static_cast<std::size_t>(handle)];
}

Expected<int, std::string> WindowsFileSystem::OpenForReading(const std::string& path) {
  HANDLE handle = OpenExisting(path, GENERIC_READ);
  if (handle == INVALID_HANDLE_VALUE) return Unexpected{LastErrorText()};
  if (!IsRegularFile(handle)) {
    ::CloseHandle(handle);
    return Unexpected{std::string("Not a regular file")};
  }
  return Keep(handle);
}

Expected<std::string, std::string> WindowsFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return Unexpected{ErrorText(ERROR_INVALID_HANDLE)};
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    // A synchronous handle reads at the position the OVERLAPPED names, as pread does.
    const std::uint64_t position = offset + done;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file, bytes.data() + done, wanted, &got, &at)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      return Unexpected{ErrorText(error)};
    }
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

void WindowsFileSystem::Close(int handle) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return;
  ::CloseHandle(file);
  handles_[static_cast<std::size_t>(handle)] = nullptr;
}

Expected<TargetInfo, std::string> WindowsFileSystem::InspectTarget(const std::string& path) {
  TargetInfo info;
  info.path = path;
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    // A new file; a missing folder shows when the temporary file cannot be made.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return info;
    return Unexpected{ErrorText(error)};
  }
  HANDLE handle = OpenExisting(path, FILE_READ_ATTRIBUTES);
  if (handle == INVALID_HANDLE_VALUE) return Unexpected{LastErrorText()};
  const bool regular = IsRegularFile(handle);
  // A symbolic link keeps being a link: the file it names gets the new content.
  Expected<std::string, std::string> final = path;
  if (regular && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) final = FinalPath(handle);
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
  ::CloseHandle(handle);
  if (!regular) return Unexpected{std::string("Not a regular file")};
  if (!final) return Unexpected{final.error()};
  info.path = *final;
  info.exists = true;
  // A read-only file stays untouched, even for a user who could replace it.
  if (!known || (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Unexpected{ErrorText(ERROR_ACCESS_DENIED)};
  }
  HANDLE writable = OpenExisting(info.path, GENERIC_WRITE);
  if (writable == INVALID_HANDLE_VALUE) return Unexpected{LastErrorText()};
  ::CloseHandle(writable);
  return info;
}

Expected<int, std::string> WindowsFileSystem::CreateTemporary(const std::string& folder, mode_t /*mode*/,
                                                              std::string& createdPath) {
  // Windows has no permission bits: the new file gets the folder's
  // inherited access rules, as any new file there would, and a replace
  // gives it the target's.
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    const std::string candidate = JoinFolder(folder, ".gridvane-save-" + UniqueSuffix());
    HANDLE handle = ::CreateFileW(Wide(candidate).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      createdPath = candidate;
      return Keep(handle);
    }
    error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS) error = ERROR_FILE_EXISTS;
  }
  return Unexpected{ErrorText(error)};
}

Expected<Done, std::string> WindowsFileSystem::Write(int handle, std::string_view bytes) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return Unexpected{ErrorText(ERROR_INVALID_HANDLE)};
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    if (!::WriteFile(file, bytes.data() + done, wanted, &put, nullptr)) return Unexpected{LastErrorText()};
    done += put;
  }
  return Done{};
}

Expected<Done, std::string> WindowsFileSystem::Flush(int handle) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return Unexpected{ErrorText(ERROR_INVALID_HANDLE)};
  if (!::FlushFileBuffers(file)) return Unexpected{LastErrorText()};
  return Done{};
}

Expected<Done, std::string> WindowsFileSystem::Rename(const std::string& from, const std::string& to) {
  const std::wstring source = Wide(from);
  const std::wstring target = Wide(to);
  // The target's attributes (hidden, system, ...) go to the new file first:
  // ReplaceFileW carries them on Windows, but not every implementation does.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept) != 0) {
    if (!::SetFileAttributesW(source.c_str(), attributes & kKept)) return Unexpected{LastErrorText()};
  }
  // ReplaceFileW keeps what the target was: its access rules, creation
  // time and other streams move to the new content.
  if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return Done{};
  }
  const DWORD error = ::GetLastError();
  // No target yet (a new file), or a replace that removed the target but
  // could not rename the new file to its name: a plain move finishes.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return Unexpected{ErrorText(error)};
  if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Unexpected{LastErrorText()};
  }
  return Done{};
}

void WindowsFileSystem::Remove(const std::string& path) { ::DeleteFileW(Wide(path).c_str()); }

}  // namespace gridvane
