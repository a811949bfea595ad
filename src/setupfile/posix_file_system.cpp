#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "setupfile/file_system.h"
#include "setupfile/path_folder.h"

namespace gridvane {
namespace {

SystemCause CauseOf(int error) {
  switch (error) {
    case ENOENT: return SystemCause::NoSuchName;
    case EACCES:
    case EPERM: return SystemCause::NoPermission;
    case ELOOP: return SystemCause::LinkLoop;
    default: return SystemCause::Other;
  }
}

Unexpected<FileError> SystemError(int error) {
  return Unexpected{FileError{FileErrorKind::System, std::strerror(error), CauseOf(error)}};
}

Unexpected<FileError> NotARegularFile() {
  return Unexpected{FileError{FileErrorKind::System, "Not a regular file", SystemCause::NotARegularFile}};
}

// A descriptor this file opens for a moment, closed on every way out.
class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int fd) : fd_(fd) {}
  ~ScopedDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The names of a file's extended attributes that this user can see; none
// where the file system keeps none.
Expected<std::vector<std::string>, FileError> AttributeNames(int fd) {
  std::vector<char> buffer;
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return std::vector<std::string>{};
      return SystemError(errno);
    }
    buffer.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return SystemError(errno);  // ERANGE: the list grew meanwhile
  }
  std::vector<std::string> names;
  for (std::size_t at = 0; at < buffer.size();) {
    const std::string name(buffer.data() + at);
    at += name.size() + 1;
    names.push_back(name);
  }
  return names;
}

Expected<std::string, FileError> AttributeValue(int fd, const std::string& name) {
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return SystemError(errno);
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return value;
    }
    if (errno != ERANGE) return SystemError(errno);
  }
}

// Makes the extended attributes of `to` those of `from`: an attribute the
// new file was born with (an access list inherited from the folder) goes
// when the earlier file has no such attribute.
Expected<Done, FileError> CopyAttributes(int from, int to) {
  auto wanted = AttributeNames(from);
  if (!wanted) return Unexpected{wanted.error()};
  auto present = AttributeNames(to);
  if (!present) return Unexpected{present.error()};
  for (const std::string& name : *present) {
    if (std::find(wanted->begin(), wanted->end(), name) != wanted->end()) continue;
    if (::fremovexattr(to, name.c_str()) != 0) return SystemError(errno);
  }
  for (const std::string& name : *wanted) {
    auto value = AttributeValue(from, name);
    if (!value) return Unexpected{value.error()};
    if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return SystemError(errno);
  }
  return Done{};
}

std::int64_t NanosecondsOf(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// A save's temporary file: the prefix, then letters and digits.
constexpr std::string_view kTemporaryPrefix = ".gridvane-save-";
constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTemporaryLetterCount = 8;

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || name.size() != kTemporaryPrefix.size() + kTemporaryLetterCount) {
    return false;
  }
  return name.find_first_not_of(kTemporaryLetters, kTemporaryPrefix.size()) == std::string_view::npos;
}

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::RegularFile;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISLNK(mode)) return EntryKind::Link;
  return EntryKind::Other;
}

// What a listed name is itself. Most file systems say so in the listing;
// the others are asked, links not followed.
EntryKind KindOfEntry(DIR* listing, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG: return EntryKind::RegularFile;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
  }
  struct stat st {};
  if (::fstatat(::dirfd(listing), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
  return KindOfMode(st.st_mode);
}

}  // namespace

Expected<OpenedFile, FileError> PosixFileSystem::OpenForReading(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
  ScopedDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) return SystemError(errno);
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return NotARegularFile();
  return OpenedFile{fd.Release(), static_cast<std::uint64_t>(st.st_size), NanosecondsOf(st.st_mtim)};
}

Expected<std::string, FileError> PosixFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(handle, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return SystemError(errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void PosixFileSystem::Close(int handle) { ::close(handle); }

Expected<TargetInfo, FileError> PosixFileSystem::InspectTarget(const std::string& path) {
  TargetInfo info;
  info.path = path;
  struct stat st {};
  // Follow symbolic links so that the file a link names gets the new
  // content and the link stays a link.
  for (int hops = 0;; ++hops) {
    if (::lstat(info.path.c_str(), &st) != 0) {
      if (errno == ENOENT) break;  // a new file
      return SystemError(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (hops >= 40) return SystemError(ELOOP);
      std::vector<char> buffer(PATH_MAX + 1);
      const ssize_t length = ::readlink(info.path.c_str(), buffer.data(), PATH_MAX);
      if (length < 0) return SystemError(errno);
      std::string link(buffer.data(), static_cast<std::size_t>(length));
      info.path = (!link.empty() && link[0] == '/') ? link : FolderOf(info.path) + "/" + link;
      continue;
    }
    if (!S_ISREG(st.st_mode)) return NotARegularFile();
    info.exists = true;
    break;
  }
  info.folder = FolderOf(info.path);
  if (!info.exists) return info;
  // A read-only file stays untouched, even for a user who could replace it.
  if ((st.st_mode & 0222) == 0 || ::access(info.path.c_str(), W_OK) != 0) return SystemError(EACCES);
  info.links = static_cast<unsigned>(st.st_nlink);
  info.folderWritable = ::access(info.folder.c_str(), W_OK | X_OK) == 0;
  // A file bind-mounted over its name (a container's setup, say) cannot be
  // renamed over. Kernels before 5.8 do not tell; a rename then fails.
  struct statx extended {};
  if (::statx(AT_FDCWD, info.path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &extended) == 0) {
    info.mountedOnItsName = (extended.stx_attributes_mask & extended.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  }
  return info;
}

Expected<int, FileError> PosixFileSystem::OpenForWriting(const std::string& path) {
  ScopedDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) return SystemError(errno);
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return NotARegularFile();
  return fd.Release();
}

PosixFileSystem::~PosixFileSystem() {
  for (const auto& [path, fd] : temporaries_) ::close(fd);
}

void PosixFileSystem::LetGo(const std::string& path) {
  int fd = -1;
  {
    const std::lock_guard lock(temporariesMutex_);
    const auto found = temporaries_.find(path);
    if (found == temporaries_.end()) return;
    fd = found->second;
    temporaries_.erase(found);
  }
  ::close(fd);
}

Expected<int, FileError> PosixFileSystem::CreateTemporary(const std::string& folder, std::string& createdPath) {
  std::random_device seed;
  std::mt19937 pick(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kTemporaryLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = folder + "/" + std::string(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryLetterCount; ++i) path += kTemporaryLetters[letter(pick)];
    // 0666, as any program creates a file: the kernel applies the user's
    // mask, or the folder's default access list, as it would to the target.
    ScopedDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
      if (errno != EEXIST) return SystemError(errno);
      continue;
    }
    // The lock tells another save's clearing-up that this file is in use;
    // the kernel lets go of it when the program ends, however it ends. A
    // file system without locks leaves the file unmarked, and so never
    // cleared up by another save.
    while (::flock(fd.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    // A clearing-up that took the file in the instant before the lock
    // leaves it without a name: another name is tried.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return SystemError(errno);
    if (st.st_nlink == 0) continue;
    const int kept = ::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
      const int error = errno;
      ::unlink(path.c_str());
      return SystemError(error);
    }
    {
      const std::lock_guard lock(temporariesMutex_);
      temporaries_[path] = kept;
    }
    createdPath = path;
    return fd.Release();
  }
  return SystemError(EEXIST);
}

void PosixFileSystem::RemoveAbandonedTemporaries(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  const int at = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    if (!IsTemporaryName(entry->d_name)) continue;
    ScopedDescriptor fd(::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat held {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
    // A running save holds the lock until its file has taken its place.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Still the file that name held when it was opened: removed with the
    // lock held, so that its owner, were it starting, tries another name.
    struct stat named {};
    if (::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != held.st_ino ||
        named.st_dev != held.st_dev) {
      continue;
    }
    ::unlinkat(at, entry->d_name, 0);
  }
}

Expected<Done, FileError> PosixFileSystem::CopyIdentity(int from, int to) {
  struct stat source {};
  if (::fstat(from, &source) != 0) return SystemError(errno);
  if (::fchown(to, source.st_uid, source.st_gid) != 0) return SystemError(errno);
  if (auto copied = CopyAttributes(from, to); !copied) return copied;
  // After the owner and the access list: a change of owner clears the
  // set-id bits, and the mode then sets what the list's mask does not.
  if (::fchmod(to, source.st_mode & 07777) != 0) return SystemError(errno);
  // The kernel drops bits it will not give (set-group-id outside the group)
  // without an error.
  struct stat made {};
  if (::fstat(to, &made) != 0) return SystemError(errno);
  if (made.st_uid != source.st_uid || made.st_gid != source.st_gid ||
      (made.st_mode & 07777) != (source.st_mode & 07777)) {
    return SystemError(EPERM);
  }
  return Done{};
}

Expected<std::uint64_t, FileError> PosixFileSystem::Reserve(int handle, std::uint64_t size) {
  struct stat st {};
  if (::fstat(handle, &st) != 0) return SystemError(errno);
  const auto length = static_cast<std::uint64_t>(st.st_size);
  // Room past the end without lengthening the file, so that a write that
  // fails later for another reason leaves no zero bytes behind.
  int reserved = 0;
  do {
    reserved = ::fallocate(handle, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  } while (reserved != 0 && errno == EINTR);
  if (reserved == 0) return length;
  if (errno != EOPNOTSUPP) return SystemError(errno);
  // A file system that cannot hold room (some network ones): the new part
  // is written as zero bytes, and taken back off when that fails.
  if (size <= length) return length;
  if (auto written = WriteAt(handle, static_cast<std::size_t>(length), std::string(size - length, '\0')); !written) {
    // The write's failure is the one to tell; should the cut fail too, the
    // zero bytes past the setup are never read.
    [[maybe_unused]] const int cut = ::ftruncate(handle, static_cast<off_t>(length));
    return Unexpected{written.error()};
  }
  return size;
}

Expected<Done, FileError> PosixFileSystem::WriteAt(int handle, std::size_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(handle, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return SystemError(errno);
    }
    done += static_cast<std::size_t>(put);
  }
  return Done{};
}

Expected<Done, FileError> PosixFileSystem::Flush(int handle) {
  if (::fsync(handle) != 0) return SystemError(errno);
  return Done{};
}

Expected<Done, FileError> PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return SystemError(errno);
  LetGo(from);
  return Done{};
}

Expected<Done, FileError> PosixFileSystem::FlushFolder(const std::string& folder) {
  ScopedDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return SystemError(errno);
  // EINVAL: a file system that keeps its folders in step by itself.
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) return SystemError(errno);
  return Done{};
}

void PosixFileSystem::Remove(const std::string& path) {
  ::unlink(path.c_str());
  LetGo(path);
}

Expected<std::vector<FolderEntry>, FileError> PosixFileSystem::ListFolder(const std::string& folder) {
  // opendir opens without blocking and only a folder, so a FIFO named like
  // a folder is refused, not waited on.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return SystemError(errno);
  std::vector<FolderEntry> entries;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing.get());
    if (entry == nullptr) {
      if (errno != 0) return SystemError(errno);
      return entries;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({std::string(name), KindOfEntry(listing.get(), *entry)});
  }
}

Expected<PathFacts, FileError> PosixFileSystem::FactsOf(const std::string& path) {
  // One call for kind, size and time: the scan of a large folder is mostly this.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    return PathFacts{KindOfMode(st.st_mode), static_cast<std::uint64_t>(st.st_size), NanosecondsOf(st.st_mtim)};
  }
  if (::lstat(path.c_str(), &st) == 0) return PathFacts{EntryKind::Link, 0, 0};
  return SystemError(errno);
}

Expected<std::string, FileError> PosixFileSystem::RealPath(const std::string& path) {
  const std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
  if (!real) return SystemError(errno);
  return std::string(real.get());
}

Expected<Done, FileError> PosixFileSystem::MakeFolder(const std::string& folder) {
  // 0777, as any program makes a folder: the user's mask applies.
  if (::mkdir(folder.c_str(), 0777) == 0) return Done{};
  const int error = errno;
  struct stat st {};
  if (error == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Done{};
  return SystemError(error);
}

}  // namespace gridvane
