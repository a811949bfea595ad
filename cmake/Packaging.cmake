# Desktop integration, installed by `cmake --install`, and the Debian package
# that CPack builds from the same install rules. Included after src/app.
include(GNUInstallDirs)

if(TARGET gridvane)
  install(TARGETS gridvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# A file manager opens setups with the window: the .desktop entry claims the
# MIME type, which the shared MIME database learns from the XML.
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridvane)
set(CPACK_PACKAGE_VENDOR "Gridvane")
set(CPACK_PACKAGE_CONTACT "Gridvane developers <dev@gridvane.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the car setup files of a stock-car racing simulation")
set(CPACK_PACKAGE_DESCRIPTION
  "Gridvane opens car setup files (.stg, .st1), shows their 33 parameters coloured by validity, and saves them.\n gridvane-cli dumps, checks and compares setup files from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt 6 runtime libraries (and the C++ runtime) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/")
include(CPack)
