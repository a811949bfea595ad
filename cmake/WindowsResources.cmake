# gridvane_windows_resources(TARGET DESCRIPTION): gives a Windows program the
# Gridvane icon and version information (its name, the description and the
# project's version), compiled by windres into the executable.
function(gridvane_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(GRIDVANE_PROGRAM ${target})
  set(GRIDVANE_DESCRIPTION "${description}")
  set(GRIDVANE_ICON "${PROJECT_SOURCE_DIR}/data/windows/gridvane.ico")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
