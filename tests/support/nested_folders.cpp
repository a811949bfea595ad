#include "support/nested_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace gridvane::testing {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

int OpenFolderAt(int at, const std::string& name) {
  const int fd = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Fail("openat " + name);
  return fd;
}

// Empties the open folder `fd`, then closes it.
void RemoveInsideAt(int fd) {
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    Fail("fdopendir");
  }
  std::vector<std::string> folders, others;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
      folders.push_back(name);
    } else {
      others.push_back(name);
    }
  }
  for (const std::string& name : others) ::unlinkat(fd, name.c_str(), 0);
  for (const std::string& name : folders) {
    ::fchmodat(fd, name.c_str(), 0700, 0);
    RemoveInsideAt(OpenFolderAt(fd, name));
    ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
  }
  ::closedir(listing);
}

}  // namespace

void MakeNestedFolders(const std::string& top, const std::vector<std::string>& names,
                       const std::function<void(std::size_t level, int folder)>& inEach) {
  int above = OpenFolderAt(AT_FDCWD, top);
  for (std::size_t level = 0; level < names.size(); ++level) {
    if (::mkdirat(above, names[level].c_str(), 0755) != 0) {
      ::close(above);
      Fail("mkdirat " + names[level]);
    }
    const int here = OpenFolderAt(above, names[level]);
    ::close(above);
    above = here;
    inEach(level, here);
  }
  ::close(above);
}

void WriteInFolder(int folder, const std::string& name, const std::string& bytes) {
  const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("openat " + name);
  const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  if (!whole) Fail("write " + name);
}

void RemoveEverythingInside(const std::string& folder) { RemoveInsideAt(OpenFolderAt(AT_FDCWD, folder)); }

}  // namespace gridvane::testing
