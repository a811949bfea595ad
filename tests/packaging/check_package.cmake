# Builds the Debian package into a fresh folder and checks what it holds;
# leaves it there as gridvane.deb, unpacked in root/, for the checkers.
#   cmake -DCPACK_COMMAND=... -DCPACK_CONFIG=.../CPackConfig.cmake
#         -DDPKG_DEB=... -DWORK_DIR=... -DEXPECT_APP=0|1 -DAPPSTREAM_ID=...
#         -DCHANGELOG_VERSION=... -P check_package.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND "${CPACK_COMMAND}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK_DIR}, found: ${packages}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -c ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed: ${error}")
endif()

set(expected
  ./usr/bin/gridvane-cli
  ./usr/share/man/man1/gridvane-cli.1.gz
  ./usr/share/applications/gridvane.desktop
  ./usr/share/mime/packages/gridvane.xml
  ./usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml
  ./usr/share/doc/gridvane/copyright
  ./usr/share/doc/gridvane/changelog.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/gridvane.png)
endforeach()
if(EXPECT_APP)
  list(APPEND expected ./usr/bin/gridvane ./usr/share/man/man1/gridvane.1.gz)
endif()

set(missing "")
foreach(path IN LISTS expected)
  # Each listing line ends in the path; match it whole.
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${path}")
  if(NOT listing MATCHES " ${pattern}\n")
    list(APPEND missing "${path}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the package lacks: ${missing}\nIt holds:\n${listing}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f ${packages} Package Version Depends Recommends
  RESULT_VARIABLE result OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Package: gridvane\n")
  message(FATAL_ERROR "wrong package name:\n${fields}")
endif()
if(NOT fields MATCHES "Version: ([^\n]*)\n" OR NOT CMAKE_MATCH_1 STREQUAL CHANGELOG_VERSION)
  message(FATAL_ERROR "the package's version is not the latest in data/debian/changelog (${CHANGELOG_VERSION}):\n${fields}")
endif()
if(NOT fields MATCHES "Depends:.*libstdc\\+\\+6")
  message(FATAL_ERROR "no C++ runtime among the dependencies:\n${fields}")
endif()
if(EXPECT_APP AND NOT fields MATCHES "Depends:.*libqt6widgets6")
  message(FATAL_ERROR "no Qt 6 widget library among the dependencies:\n${fields}")
endif()
if(EXPECT_APP AND NOT fields MATCHES "Recommends:[^\n]*qt6-translations-l10n")
  message(FATAL_ERROR "Qt's own catalogues (qt6-translations-l10n) are not recommended:\n${fields}")
endif()

file(COPY_FILE ${packages} "${WORK_DIR}/gridvane.deb")
execute_process(COMMAND "${DPKG_DEB}" -x "${WORK_DIR}/gridvane.deb" "${WORK_DIR}/root" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()

# The command-line program's page also holds each command's own help.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -dc "${WORK_DIR}/root/usr/share/man/man1/gridvane-cli.1.gz"
  OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
foreach(part "\n.SH COMMANDS\n" "\n.SS dump\n" "\n.SS check\n" "\n.SS diff\n" "--track NAME")
  string(FIND "${page}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the gridvane-cli manual page lacks '${part}':\n${page}")
  endif()
endforeach()
message(STATUS "package ${packages} holds:\n${listing}\n${fields}")
