# Desktop integration, installed by `cmake --install`, and the Debian package
# that CPack builds from the same install rules. Included after src/app.
include(GNUInstallDirs)

# The project's web domain, from which its contact address, its AppStream ID
# and the screenshots' addresses are made. The reserved .invalid domain says
# that the project has no address of its own yet; put the real one here.
set(GRIDVANE_WEB_DOMAIN gridvane.invalid)
set(GRIDVANE_WEB https://${GRIDVANE_WEB_DOMAIN})
set(GRIDVANE_CONTACT "Gridvane developers <dev@${GRIDVANE_WEB_DOMAIN}>")
string(REPLACE "." ";" domain_parts ${GRIDVANE_WEB_DOMAIN})
list(REVERSE domain_parts)
list(JOIN domain_parts "." GRIDVANE_APPSTREAM_ID)
string(APPEND GRIDVANE_APPSTREAM_ID ".Gridvane")

# The latest release, as its changelog entry states it: the package version
# must be the project's, and the software centres get its date.
set(changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} latest_entry LIMIT_COUNT 1)
file(STRINGS ${changelog} latest_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^gridvane \\(([^)]*)\\).*" "\\1" GRIDVANE_CHANGELOG_VERSION "${latest_entry}")
if(NOT latest_trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${changelog}: no date in the latest entry's trailer: ${latest_trailer}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
  set(month 0${month})
endif()
set(GRIDVANE_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})

if(TARGET gridvane)
  install(TARGETS gridvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# A file manager opens setups with the window: the .desktop entry claims the
# MIME type, which the shared MIME database learns from the XML, and the
# gridvane: links (x-scheme-handler/gridvane), which the desktop database
# learns from the entry when the package is installed.
install(FILES ${PROJECT_SOURCE_DIR}/data/gridvane.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/gridvane-setup.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME gridvane.xml)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/gridvane-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME gridvane.png)
endforeach()

# What software centres list: the description, the screenshots, the MIME type.
set(metainfo ${PROJECT_BINARY_DIR}/data/${GRIDVANE_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/gridvane.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence and the history, where Debian looks for them; the changelog
# compressed as Debian wants it (gzip -9, no name or time stamp inside).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/gridvane)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${doc_dir})
find_program(GRIDVANE_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/data/changelog.gz
  COMMAND ${GRIDVANE_GZIP} -9n -c ${changelog} > ${PROJECT_BINARY_DIR}/data/changelog.gz
  DEPENDS ${changelog})
add_custom_target(gridvane_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/data/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridvane)
set(CPACK_PACKAGE_VENDOR "Gridvane")
set(CPACK_PACKAGE_CONTACT "${GRIDVANE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the car setup files of a stock-car racing simulation")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [[
Gridvane opens car setup files (.stg, .st1), shows their 33 parameters
coloured by validity, edits them one at a time and saves them back.

gridvane-cli dumps, checks and compares setup files from the command line.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt 6 runtime libraries (and the C++ runtime) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET gridvane)
  # Qt's own texts in the window (the file and print dialogs, the standard
  # buttons) come in the racer's language from Debian's catalogues of Qt;
  # without them those texts stay English, so they are recommended, not needed.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/")
include(CPack)
