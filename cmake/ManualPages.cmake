# The manual pages gridvane(1) and gridvane-cli(1), made by help2man from
# each program's --help and --version, so that they always say what the
# programs say, in English whatever the build machine's language. Without
# help2man (or when the programs cannot run here) the build has none.
include(GNUInstallDirs)
find_program(GRIDVANE_HELP2MAN help2man)
find_program(GRIDVANE_GZIP gzip)
if(NOT GRIDVANE_HELP2MAN OR NOT GRIDVANE_GZIP OR CMAKE_CROSSCOMPILING)
  message(STATUS "help2man not found or not usable here: no manual pages")
  return()
endif()

# gridvane_manual_page(TARGET DESCRIPTION [COMMANDS]): the page for TARGET's
# program, with DESCRIPTION after its name in the page's NAME line; with
# COMMANDS, also a section with each of its commands' help.
function(gridvane_manual_page target description)
  set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
  set(include_args "")
  set(commands_step "")
  if(ARGV2 STREQUAL "COMMANDS")
    set(include ${PROJECT_BINARY_DIR}/man/${target}-commands.h2m)
    set(include_args --include=${include})
    set(commands_step COMMAND ${CMAKE_COMMAND} -E env GRIDVANE_LANGUAGE=en ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DOUTPUT=${include}
      -P ${PROJECT_SOURCE_DIR}/cmake/CommandsManualSection.cmake)
  endif()
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    ${commands_step}
    COMMAND ${CMAKE_COMMAND} -E env GRIDVANE_LANGUAGE=en ${GRIDVANE_HELP2MAN} --no-info --section=1 --name=${description} ${include_args} --output=${page}
      $<TARGET_FILE:${target}>
    # gzip -9 with no name or time stamp inside, as Debian wants.
    COMMAND ${GRIDVANE_GZIP} -9n -f ${page}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/CommandsManualSection.cmake
    VERBATIM)
  add_custom_target(${target}_manual_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

if(TARGET gridvane)
  gridvane_manual_page(gridvane "edit the car setup files of a stock-car racing simulation")
endif()
gridvane_manual_page(gridvane-cli "read, check and compare car setup files without the window" COMMANDS)
