#pragma once
// The file system of the system the program is built for.

#include "setupfile/file_system.h"

#ifdef _WIN32
#include "setupfile/windows_file_system.h"
namespace gridvane {
using SystemFileSystem = WindowsFileSystem;
}
#else
namespace gridvane {
using SystemFileSystem = PosixFileSystem;
}
#endif
