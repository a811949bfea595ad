# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the "posix"
# thread model, which std::thread and std::mutex need). Programs built here
# run on this machine under Wine, through cmake/wine-run.sh, in a Wine
# prefix inside the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GRIDVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRIDVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRIDVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GRIDVANE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GRIDVANE_MINGW})
# SQLite and the static Qt for Windows that scripts/windows-sqlite.sh and
# scripts/windows-qt.sh build; their prefixes come from the command line, the
# environment, or else the builds those scripts left in their cache
# (~/.cache/gridvane, or GRIDVANE_CACHE_DIR), so that a plain
# `cmake --preset windows` finds them. Qt's host tools (moc, rcc, uic) are the
# machine's own, of the same version.
if(DEFINED ENV{GRIDVANE_CACHE_DIR})
  set(gridvane_cache "$ENV{GRIDVANE_CACHE_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(gridvane_cache "$ENV{XDG_CACHE_HOME}/gridvane")
else()
  set(gridvane_cache "$ENV{HOME}/.cache/gridvane")
endif()
# A finished build leaves a mark: the library for SQLite, .complete for Qt.
set(gridvane_GRIDVANE_WINDOWS_SQLITE_mark "sqlite-*-mingw/lib/libsqlite3.a")
set(gridvane_GRIDVANE_WINDOWS_QT_mark "qt-*-mingw-static-*/.complete")
foreach(var GRIDVANE_WINDOWS_SQLITE GRIDVANE_WINDOWS_QT)
  if(NOT ${var} AND DEFINED ENV{${var}})
    set(${var} "$ENV{${var}}" CACHE PATH "A library prefix for Windows (scripts/windows-*.sh)")
  endif()
  if(NOT ${var})
    file(GLOB marks "${gridvane_cache}/${gridvane_${var}_mark}")
    if(marks)
      # The newest version sorts last.
      list(GET marks -1 mark)
      cmake_path(GET mark PARENT_PATH prefix)
      if(var STREQUAL "GRIDVANE_WINDOWS_SQLITE")
        cmake_path(GET prefix PARENT_PATH prefix)
      endif()
      set(${var} "${prefix}" CACHE PATH "A library prefix for Windows (scripts/windows-*.sh)")
    endif()
  endif()
endforeach()
# nlohmann-json is header-only and the same for every system: Debian's copy
# is staged under a root of its own in the build folder, so that the Windows
# build finds it without searching the machine's /usr/include.
set(gridvane_staged_json "${CMAKE_BINARY_DIR}/staged/nlohmann-json")
if(EXISTS /usr/include/nlohmann/json.hpp AND NOT EXISTS "${gridvane_staged_json}/include/nlohmann/json.hpp")
  file(COPY /usr/include/nlohmann DESTINATION "${gridvane_staged_json}/include")
  file(COPY /usr/share/cmake/nlohmann_json DESTINATION "${gridvane_staged_json}/share/cmake")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${gridvane_staged_json}")
if(GRIDVANE_WINDOWS_SQLITE)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GRIDVANE_WINDOWS_SQLITE})
endif()
if(GRIDVANE_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GRIDVANE_WINDOWS_QT})
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time libraries go into each program, so that Wine
# (or a Windows machine) needs no MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
