# Runs DRIVER with SCRIPT on its standard input in a fresh folder WORK and
# compares its standard output with EXPECTED and its exit status with STATUS.
# No line of EXPECTED may be over 2,000 characters.
# With -DHISTORY=ON the driver keeps its versions in WORK/data (named
# relative to WORK, so that a program under an emulator finds it too);
# without, it keeps none, whatever the environment says.
# A failing status must come with a message on standard error. A program
# built for another system runs under EMULATOR (if set); its output may end
# lines with CR LF (Windows) and is compared with those read as LF.
foreach(var DRIVER SCRIPT EXPECTED STATUS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_script.cmake needs -D${var}=...")
  endif()
endforeach()

# An expected line a reader can take in: a script names the members of the
# state it checks (state KEY...) rather than comparing the whole of it.
set(longest 2000)
math(EXPR tooLong "${longest} + 1")
file(STRINGS "${EXPECTED}" long LENGTH_MINIMUM ${tooLong} ENCODING UTF-8)
if(long)
  message(FATAL_ERROR "${EXPECTED} holds a line over ${longest} characters: let the script's state name "
                      "only the members it checks (state KEY...)")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(HISTORY)
  set(ENV{GRIDVANE_DATA_DIR} "data")
else()
  unset(ENV{GRIDVANE_DATA_DIR})
endif()
execute_process(COMMAND ${EMULATOR} "${DRIVER}"
  INPUT_FILE "${SCRIPT}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  WORKING_DIRECTORY "${WORK}")
if(EMULATOR)
  string(REPLACE "\r\n" "\n" output "${output}")
  string(REPLACE "\r\n" "\n" errors "${errors}")
endif()
file(WRITE "${WORK}/output.txt" "${output}")
file(READ "${EXPECTED}" expected)

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstandard error:\n${errors}")
endif()
if(NOT STATUS STREQUAL "0" AND errors STREQUAL "")
  message(FATAL_ERROR "exit status ${status} without a message on standard error")
endif()
if(STATUS STREQUAL "0" AND NOT errors STREQUAL "")
  message(FATAL_ERROR "unexpected standard error:\n${errors}")
endif()
if(NOT output STREQUAL expected)
  execute_process(COMMAND diff "${EXPECTED}" "${WORK}/output.txt" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
