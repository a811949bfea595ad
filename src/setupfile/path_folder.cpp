/*
 * Finds the folder by cutting the path's text at its last separator, without asking the file
 * system.
 */
#include "setupfile/path_folder.h"

namespace gridvane {

#ifdef _WIN32
std::string FolderOf(const std::string& path) {
  const bool drive = path.size() >= 2 && path[1] == ':';
  const std::size_t slash = path.find_last_of("/\\");
  // "C:a" gives "C:.", the current folder of that drive.
  if (slash == std::string::npos) return drive ? path.substr(0, 2) + "." : ".";
  if (slash == 0 || (drive && slash == 2)) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}
#else
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // Cutting at 0 would leave an empty path instead of the root.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
#endif

}  // namespace gridvane
