#include "setupfile/windows_file_system.h"

#include <windows.h>
#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "common/windows_text.h"
#include "setupfile/path_folder.h"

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

SystemCause CauseOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return SystemCause::NoSuchName;
    case ERROR_ACCESS_DENIED: return SystemCause::NoPermission;
    case ERROR_CANT_RESOLVE_FILENAME: return SystemCause::LinkLoop;
    default: return SystemCause::Other;
  }
}

Unexpected<FileError> SystemError(DWORD error) {
  return Unexpected{FileError{FileErrorKind::System, ErrorText(error), CauseOf(error)}};
}
Unexpected<FileError> LastError() { return SystemError(::GetLastError()); }

// The folder calls word their common failures as the C library does, as
// the program has always printed them and as Linux does: "No such file or
// directory", "Not a directory", "Permission denied", "File exists".
Unexpected<FileError> FolderError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
      return Unexpected{FileError{FileErrorKind::System, std::strerror(ENOENT), SystemCause::NoSuchName}};
    // A path longer than the system takes is there all the same: a listing
    // must not take it for a name gone.
    case ERROR_FILENAME_EXCED_RANGE: return Unexpected{FileError{FileErrorKind::System, std::strerror(ENAMETOOLONG)}};
    case ERROR_DIRECTORY: return Unexpected{FileError{FileErrorKind::System, std::strerror(ENOTDIR)}};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return Unexpected{FileError{FileErrorKind::System, std::strerror(EACCES), SystemCause::NoPermission}};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return Unexpected{FileError{FileErrorKind::System, std::strerror(EEXIST)}};
    default: return SystemError(error);
  }
}
Unexpected<FileError> NotARegularFile() {
  return Unexpected{FileError{FileErrorKind::System, "Not a regular file", SystemCause::NotARegularFile}};
}

std::wstring Wide(const std::string& path) { return Utf16FromUtf8(path); }

// `path` made whole by the system: the current folder in front, "." and
// ".." resolved, one separator. ReplaceFileW is given whole paths; with a
// relative one such as "./a.stg" it can fail ("The directory name is
// invalid") where every other call takes it.
std::wstring WholeWide(const std::string& path) {
  const std::wstring wide = Wide(path);
  DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring whole(size, L'\0');
  size = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
  if (size == 0 || size >= whole.size()) return wide;
  whole.resize(size);
  return whole;
}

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

// A handle owned for the length of one call.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (Valid()) ::CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// Whether `access` to the path would be granted (the system checks its
// access rules, as access() does on Linux).
bool Grants(const std::string& path, DWORD access) { return ScopedHandle(OpenExisting(path, access)).Valid(); }

// A file on a disk, not a folder, device, console or pipe.
bool IsRegularFile(HANDLE handle) {
  if (::GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information)) return false;
  return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The path a symbolic link leads to, in the form Windows reports it
// ("\\?\C:\...").
Expected<std::string, FileError> FinalPath(HANDLE handle) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return LastError();
    if (length < buffer.size()) return Utf8FromUtf16(std::wstring_view(buffer.data(), length));
    buffer.resize(length + 1);
  }
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

// A save's temporary file: the prefix, then UniqueSuffix's 12 hexadecimal digits.
constexpr std::string_view kTemporaryPrefix = ".gridvane-save-";
constexpr std::size_t kTemporarySuffixLength = 12;

bool IsTemporaryName(std::string_view name) {
  return name.starts_with(kTemporaryPrefix) && name.size() == kTemporaryPrefix.size() + kTemporarySuffixLength &&
         name.find_first_not_of("0123456789abcdef", kTemporaryPrefix.size()) == std::string_view::npos;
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

// What a name is by its attributes. A reparse point is a link only when
// it is a symbolic link or a junction; any other (a cloud file's
// placeholder, a deduplicated file) is the file or folder it stands for.
EntryKind KindOfAttributes(DWORD attributes, DWORD reparseTag) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
      (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT)) {
    return EntryKind::Link;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::Other;
  return EntryKind::RegularFile;
}

std::uint64_t Joined(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

// A FILETIME counts 100-nanosecond ticks since 1601.
std::int64_t NanosecondsSince1970(FILETIME time) {
  constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
  return (static_cast<std::int64_t>(Joined(time.dwHighDateTime, time.dwLowDateTime)) - kTicksFrom1601To1970) * 100;
}

struct SearchCloser {
  void operator()(HANDLE search) const { ::FindClose(search); }
};

OVERLAPPED At(std::uint64_t position) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(position);
  at.OffsetHigh = static_cast<DWORD>(position >> 32);
  return at;
}

}  // namespace

WindowsFileSystem::~WindowsFileSystem() {
  for (void* handle : handles_) {
    if (handle != nullptr) ::CloseHandle(handle);
  }
}

int WindowsFileSystem::Keep(void* systemHandle) {
  const std::lock_guard lock(handlesMutex_);
  const auto free = std::find(handles_.begin(), handles_.end(), nullptr);
  if (free != handles_.end()) {
    *free = systemHandle;
    return static_cast<int>(free - handles_.begin());
  }
  handles_.push_back(systemHandle);
  return static_cast<int>(handles_.size() - 1);
}

void* WindowsFileSystem::SystemHandle(int handle) const {
  const std::lock_guard lock(handlesMutex_);
  if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size()) return nullptr;
  return handles_[static_cast<std::size_t>(handle)];
}

Expected<OpenedFile, FileError> WindowsFileSystem::OpenForReading(const std::string& path) {
  ScopedHandle handle(OpenExisting(path, GENERIC_READ));
  if (!handle.Valid()) return LastError();
  if (!IsRegularFile(handle.Get())) return NotARegularFile();
  LARGE_INTEGER size{};
  FILETIME written{};
  if (!::GetFileSizeEx(handle.Get(), &size) || !::GetFileTime(handle.Get(), nullptr, nullptr, &written)) {
    return LastError();
  }
  return OpenedFile{Keep(handle.Release()), static_cast<std::uint64_t>(size.QuadPart), NanosecondsSince1970(written)};
}

Expected<std::string, FileError> WindowsFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return SystemError(ERROR_INVALID_HANDLE);
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    // A synchronous handle reads at the position the OVERLAPPED names, as pread does.
    OVERLAPPED at = At(offset + done);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file, bytes.data() + done, wanted, &got, &at)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      return SystemError(error);
    }
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

void WindowsFileSystem::Close(int handle) {
  HANDLE file = nullptr;
  {
    const std::lock_guard lock(handlesMutex_);
    if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size()) return;
    file = std::exchange(handles_[static_cast<std::size_t>(handle)], nullptr);
  }
  if (file != nullptr) ::CloseHandle(file);
}

Expected<TargetInfo, FileError> WindowsFileSystem::InspectTarget(const std::string& path) {
  TargetInfo info;
  info.path = path;
  info.folder = FolderOf(path);
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    // A new file; a missing folder shows when the temporary file cannot be made.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return info;
    return SystemError(error);
  }
  ScopedHandle handle(OpenExisting(path, FILE_READ_ATTRIBUTES));
  if (!handle.Valid()) return LastError();
  if (!IsRegularFile(handle.Get())) return NotARegularFile();
  // A symbolic link keeps being a link: the file it names gets the new content.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    auto final = FinalPath(handle.Get());
    if (!final) return Unexpected{final.error()};
    info.path = *final;
    info.folder = FolderOf(info.path);
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle.Get(), &information)) return LastError();
  info.exists = true;
  info.links = information.nNumberOfLinks;
  // A read-only file stays untouched, even for a user who could replace it.
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return SystemError(ERROR_ACCESS_DENIED);
  if (!Grants(info.path, GENERIC_WRITE)) return LastError();
  // Replacing the name needs a new name in the folder and the old one gone:
  // the right to delete the file, or the folder's right to delete any.
  info.folderWritable =
      Grants(info.folder, FILE_ADD_FILE) && (Grants(info.path, DELETE) || Grants(info.folder, FILE_DELETE_CHILD));
  return info;
}

Expected<int, FileError> WindowsFileSystem::OpenForWriting(const std::string& path) {
  // OPEN_EXISTING neither creates nor shortens.
  ScopedHandle handle(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.Valid()) return LastError();
  if (!IsRegularFile(handle.Get())) return NotARegularFile();
  return Keep(handle.Release());
}

Expected<int, FileError> WindowsFileSystem::CreateTemporary(const std::string& folder, std::string& createdPath) {
  // The new file gets the folder's inherited access rules, as any new file
  // there would; WRITE_DAC lets CopyIdentity give it the target's instead.
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    const std::string candidate = JoinFolder(folder, std::string(kTemporaryPrefix) + UniqueSuffix());
    HANDLE handle = ::CreateFileW(Wide(candidate).c_str(), GENERIC_READ | GENERIC_WRITE | WRITE_DAC, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      createdPath = candidate;
      return Keep(handle);
    }
    error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS) error = ERROR_FILE_EXISTS;
  }
  return SystemError(error);
}

void WindowsFileSystem::RemoveAbandonedTemporaries(const std::string& folder) {
  WIN32_FIND_DATAW data{};
  HANDLE first = ::FindFirstFileW(Wide(JoinFolder(folder, std::string(kTemporaryPrefix) + "*")).c_str(), &data);
  if (first == INVALID_HANDLE_VALUE) return;
  const std::unique_ptr<void, SearchCloser> search(first);
  do {
    const std::string name = Utf8FromUtf16(data.cFileName);
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !IsTemporaryName(name)) {
      continue;
    }
    // A running save holds its file open without delete sharing, so the
    // system refuses this while it does; a killed program's handles are
    // closed by the system.
    ::DeleteFileW(Wide(JoinFolder(folder, name)).c_str());
  } while (::FindNextFileW(first, &data));
}

Expected<Done, FileError> WindowsFileSystem::CopyIdentity(int from, int to) {
  HANDLE source = SystemHandle(from);
  HANDLE target = SystemHandle(to);
  if (source == nullptr || target == nullptr) return SystemError(ERROR_INVALID_HANDLE);
  // Who may read and write it. The owner stays this user's, as on Windows
  // only an administrator may give a file away.
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  DWORD error = ::GetSecurityInfo(source, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                                  &descriptor);
  if (error != ERROR_SUCCESS) return SystemError(error);
  if (dacl != nullptr) {
    error = ::SetSecurityInfo(target, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, dacl, nullptr);
  }
  ::LocalFree(descriptor);
  if (error != ERROR_SUCCESS) return SystemError(error);
  // Its attributes (hidden, system, ...) and its creation time.
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandleEx(source, FileBasicInfo, &basic, sizeof basic)) return LastError();
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO given{};
  given.CreationTime = basic.CreationTime;
  given.FileAttributes = (basic.FileAttributes & kKept) != 0 ? basic.FileAttributes & kKept : FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileInformationByHandle(target, FileBasicInfo, &given, sizeof given)) return LastError();
  return Done{};
}

Expected<std::uint64_t, FileError> WindowsFileSystem::Reserve(int handle, std::uint64_t size) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return SystemError(ERROR_INVALID_HANDLE);
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(file, &length)) return LastError();
  // Room past the end, the length kept. An allocation below the length
  // would shorten the file, so none is asked for then: the bytes there
  // already have their room.
  if (size > static_cast<std::uint64_t>(length.QuadPart)) {
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation)) return LastError();
  }
  return static_cast<std::uint64_t>(length.QuadPart);
}

Expected<Done, FileError> WindowsFileSystem::WriteAt(int handle, std::size_t offset, std::string_view bytes) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return SystemError(ERROR_INVALID_HANDLE);
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at = At(offset + done);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    if (!::WriteFile(file, bytes.data() + done, wanted, &put, &at)) return LastError();
    done += put;
  }
  return Done{};
}

Expected<Done, FileError> WindowsFileSystem::Flush(int handle) {
  HANDLE file = SystemHandle(handle);
  if (file == nullptr) return SystemError(ERROR_INVALID_HANDLE);
  if (!::FlushFileBuffers(file)) return LastError();
  return Done{};
}

Expected<Done, FileError> WindowsFileSystem::Rename(const std::string& from, const std::string& to) {
  const std::wstring source = WholeWide(from);
  const std::wstring target = WholeWide(to);
  // ReplaceFileW keeps what the target was (access rules, attributes,
  // creation time, other streams) on top of what CopyIdentity gave.
  if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return Done{};
  }
  const DWORD error = ::GetLastError();
  // No target yet (a new file), or a replace that removed the target but
  // could not rename the new file to its name: a plain move finishes.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return SystemError(error);
  if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastError();
  }
  return Done{};
}

Expected<Done, FileError> WindowsFileSystem::FlushFolder(const std::string& folder) {
  // NTFS writes a rename to its journal; flushing the folder as well is
  // what Windows offers beyond that, and not every file system allows it.
  // Where it is refused the rename stands as the system keeps it.
  ScopedHandle handle(OpenExisting(folder, GENERIC_READ | GENERIC_WRITE));
  if (handle.Valid()) ::FlushFileBuffers(handle.Get());
  return Done{};
}

void WindowsFileSystem::Remove(const std::string& path) { ::DeleteFileW(Wide(path).c_str()); }

Expected<std::vector<FolderEntry>, FileError> WindowsFileSystem::ListFolder(const std::string& folder) {
  // First whether there is a folder of that name, as the C library's
  // opendir asks, so that a missing name and a file fail as they do there.
  const DWORD attributes = ::GetFileAttributesW(Wide(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FolderError(::GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return FolderError(ERROR_DIRECTORY);
  WIN32_FIND_DATAW data{};
  HANDLE first = ::FindFirstFileW(Wide(JoinFolder(folder, "*")).c_str(), &data);
  if (first == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A drive's empty root lists nothing, not even "." and "..".
    if (error == ERROR_FILE_NOT_FOUND) return std::vector<FolderEntry>{};
    return FolderError(error);
  }
  const std::unique_ptr<void, SearchCloser> search(first);
  std::vector<FolderEntry> entries;
  do {
    const std::wstring_view name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    // For a reparse point the listing holds its tag, so no name is opened.
    entries.push_back({Utf8FromUtf16(name), KindOfAttributes(data.dwFileAttributes, data.dwReserved0)});
  } while (::FindNextFileW(first, &data));
  const DWORD error = ::GetLastError();
  if (error != ERROR_NO_MORE_FILES) return FolderError(error);
  return entries;
}

Expected<PathFacts, FileError> WindowsFileSystem::FactsOf(const std::string& path) {
  // The name's own facts, without opening it: all there is unless it is a link.
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return FolderError(::GetLastError());
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    const EntryKind kind = KindOfAttributes(data.dwFileAttributes, 0);
    return PathFacts{kind, kind == EntryKind::Folder ? 0 : Joined(data.nFileSizeHigh, data.nFileSizeLow),
                     NanosecondsSince1970(data.ftLastWriteTime)};
  }
  // Where a link leads, opened for its attributes only: a link that cannot
  // be followed (to nowhere, round a loop) leads nowhere.
  ScopedHandle handle(OpenExisting(path, FILE_READ_ATTRIBUTES));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle.Valid() || !::GetFileInformationByHandle(handle.Get(), &information)) {
    return PathFacts{EntryKind::Link, 0, 0};
  }
  EntryKind kind = KindOfAttributes(information.dwFileAttributes, 0);
  if (kind == EntryKind::RegularFile && ::GetFileType(handle.Get()) != FILE_TYPE_DISK) kind = EntryKind::Other;
  return PathFacts{kind, kind == EntryKind::Folder ? 0 : Joined(information.nFileSizeHigh, information.nFileSizeLow),
                   NanosecondsSince1970(information.ftLastWriteTime)};
}

Expected<std::string, FileError> WindowsFileSystem::RealPath(const std::string& path) {
  ScopedHandle handle(OpenExisting(path, FILE_READ_ATTRIBUTES));
  if (!handle.Valid()) return FolderError(::GetLastError());
  return FinalPath(handle.Get());
}

Expected<Done, FileError> WindowsFileSystem::MakeFolder(const std::string& folder) {
  const std::wstring wide = Wide(folder);
  // No security attributes: the folder inherits its parent's access rules.
  if (::CreateDirectoryW(wide.c_str(), nullptr)) return Done{};
  const DWORD error = ::GetLastError();
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Done{};
  }
  return FolderError(error);
}

}  // namespace gridvane
