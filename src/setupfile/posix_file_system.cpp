#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "setupfile/file_system.h"

namespace gridvane {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

Expected<int, std::string> PosixFileSystem::OpenForReading(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Unexpected{ErrnoText(errno)};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Unexpected{std::string("Not a regular file")};
  }
  return fd;
}

Expected<std::string, std::string> PosixFileSystem::ReadAt(int handle, std::size_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(handle, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return Unexpected{ErrnoText(errno)};
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void PosixFileSystem::Close(int handle) { ::close(handle); }

Expected<TargetInfo, std::string> PosixFileSystem::InspectTarget(const std::string& path) {
  TargetInfo info;
  info.path = path;
  // Follow symbolic links so that the file a link names gets the new
  // content and the link stays a link.
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(info.path.c_str(), &st) != 0) {
      if (errno == ENOENT) break;  // a new file
      return Unexpected{ErrnoText(errno)};
    }
    if (S_ISLNK(st.st_mode)) {
      if (hops >= 40) return Unexpected{ErrnoText(ELOOP)};
      std::vector<char> buffer(PATH_MAX + 1);
      const ssize_t length = ::readlink(info.path.c_str(), buffer.data(), PATH_MAX);
      if (length < 0) return Unexpected{ErrnoText(errno)};
      std::string link(buffer.data(), static_cast<std::size_t>(length));
      info.path = (!link.empty() && link[0] == '/') ? link : FolderOf(info.path) + "/" + link;
      continue;
    }
    if (!S_ISREG(st.st_mode)) return Unexpected{std::string("Not a regular file")};
    info.exists = true;
    info.mode = st.st_mode & 07777;
    break;
  }
  if (!info.exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    info.mode = 0666 & ~mask;
  } else if ((info.mode & 0222) == 0 || ::access(info.path.c_str(), W_OK) != 0) {
    // A read-only file stays untouched, even for a user who could replace it.
    return Unexpected{ErrnoText(EACCES)};
  }
  return info;
}

Expected<int, std::string> PosixFileSystem::CreateTemporary(const std::string& folder, mode_t mode,
                                                            std::string& createdPath) {
  std::string pattern = folder + "/.gridvane-save-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return Unexpected{ErrnoText(errno)};
  createdPath = pattern;
  if (::fchmod(fd, mode) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(createdPath.c_str());
    return Unexpected{ErrnoText(error)};
  }
  return fd;
}

Expected<Done, std::string> PosixFileSystem::Write(int handle, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(handle, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return Unexpected{ErrnoText(errno)};
    }
    done += static_cast<std::size_t>(put);
  }
  return Done{};
}

Expected<Done, std::string> PosixFileSystem::Flush(int handle) {
  if (::fsync(handle) != 0) return Unexpected{ErrnoText(errno)};
  return Done{};
}

Expected<Done, std::string> PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Unexpected{ErrnoText(errno)};
  return Done{};
}

void PosixFileSystem::Remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace gridvane
