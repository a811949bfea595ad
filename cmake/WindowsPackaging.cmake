# The Windows deliverables, built beside the programs by the windows preset:
#   dist/                        the three programs, stripped, and the licence
#   Gridvane-<version>-setup.exe the installer (NSIS), when makensis is there
#   Gridvane-<version>-portable.zip the same programs to unpack anywhere
if(NOT WIN32 OR NOT TARGET gridvane)
  return()
endif()

set(GRIDVANE_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(GRIDVANE_PROGRAMS gridvane gridvane-cli gridvane-script)
set(staged)
foreach(program ${GRIDVANE_PROGRAMS})
  set(out ${GRIDVANE_DIST_DIR}/${program}.exe)
  # Debugging information stays in the build; what is shipped is stripped.
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIDVANE_DIST_DIR}
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${out} $<TARGET_FILE:${program}>
    DEPENDS ${program}
    VERBATIM)
  list(APPEND staged ${out})
endforeach()
set(licence ${GRIDVANE_DIST_DIR}/LICENSE.txt)
add_custom_command(OUTPUT ${licence}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${licence}
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
  VERBATIM)

set(GRIDVANE_PORTABLE_ZIP ${CMAKE_BINARY_DIR}/Gridvane-${PROJECT_VERSION}-portable.zip)
add_custom_command(OUTPUT ${GRIDVANE_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${GRIDVANE_PORTABLE_ZIP} --format=zip
    gridvane.exe gridvane-cli.exe gridvane-script.exe LICENSE.txt
  WORKING_DIRECTORY ${GRIDVANE_DIST_DIR}
  DEPENDS ${staged} ${licence}
  VERBATIM)
set(deliverables ${GRIDVANE_PORTABLE_ZIP})

find_program(GRIDVANE_MAKENSIS makensis)
if(GRIDVANE_MAKENSIS)
  set(GRIDVANE_INSTALLER ${CMAKE_BINARY_DIR}/Gridvane-${PROJECT_VERSION}-setup.exe)
  add_custom_command(OUTPUT ${GRIDVANE_INSTALLER}
    # The script holds the installer's texts in every language, in UTF-8.
    COMMAND ${GRIDVANE_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8
      -DVERSION=${PROJECT_VERSION}
      -DPROGRAMS=${GRIDVANE_DIST_DIR}
      -DICON=${PROJECT_SOURCE_DIR}/data/windows/gridvane.ico
      -DLICENSE=${licence}
      -DOUTFILE=${GRIDVANE_INSTALLER}
      ${PROJECT_SOURCE_DIR}/data/windows/gridvane.nsi
    DEPENDS ${staged} ${licence} ${PROJECT_SOURCE_DIR}/data/windows/gridvane.nsi
      ${PROJECT_SOURCE_DIR}/data/windows/gridvane.ico
    VERBATIM)
  list(APPEND deliverables ${GRIDVANE_INSTALLER})
else()
  message(STATUS "makensis not found: no installer (scripts/install-deps.sh windows installs nsis)")
endif()
add_custom_target(windows_deliverables ALL DEPENDS ${deliverables})
