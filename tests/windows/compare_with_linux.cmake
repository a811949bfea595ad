# Runs the Linux and the Windows build of a program (the Windows one under
# EMULATOR) on the same inputs in the same folder, and requires the same
# standard output, standard error and exit status from both, line ends
# aside: the Windows program ends its lines with CR LF.
#
# -DPROGRAM=cli:    LINUX_PROGRAM and WINDOWS_PROGRAM are gridvane-cli; SETUPS lists setup
#                   files, copied into WORK under folder names that matter
#                   (a track's, an accented one); each is dumped, checked and
#                   compared with the next.
# -DPROGRAM=script: LINUX_PROGRAM and WINDOWS_PROGRAM are gridvane-script; SCRIPTS lists the
#                   scripts fed to both, each program in a fresh folder.
foreach(var PROGRAM LINUX_PROGRAM WINDOWS_PROGRAM EMULATOR WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compare_with_linux.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS "${LINUX_PROGRAM}")
  message(FATAL_ERROR "${LINUX_PROGRAM} is missing: build the default preset first (cmake --build --preset default)")
endif()

set(differences 0)
set(runs 0)

# Runs both programs with ARGN as arguments, the Linux one in
# `linux_folder`, the Windows one in `windows_folder`, standard input from
# `input` (may be empty), and records any difference.
function(compare linux_folder windows_folder input)
  set(stdin)
  if(input)
    set(stdin INPUT_FILE "${input}")
  endif()
  execute_process(COMMAND "${LINUX_PROGRAM}" ${ARGN} ${stdin} WORKING_DIRECTORY "${linux_folder}"
    OUTPUT_VARIABLE linux_out ERROR_VARIABLE linux_err RESULT_VARIABLE linux_status)
  execute_process(COMMAND ${EMULATOR} "${WINDOWS_PROGRAM}" ${ARGN} ${stdin} WORKING_DIRECTORY "${windows_folder}"
    OUTPUT_VARIABLE windows_out ERROR_VARIABLE windows_err RESULT_VARIABLE windows_status)
  string(REPLACE "\r\n" "\n" windows_out "${windows_out}")
  string(REPLACE "\r\n" "\n" windows_err "${windows_err}")
  math(EXPR count "${runs} + 1")
  set(runs ${count} PARENT_SCOPE)
  set(what "${PROGRAM} ${ARGN}")
  if(input)
    set(what "${what} < ${input}")
  endif()
  set(failed FALSE)
  if(NOT linux_status STREQUAL windows_status)
    message(SEND_ERROR "${what}: exit status ${linux_status} on Linux, ${windows_status} on Windows")
    set(failed TRUE)
  endif()
  foreach(stream out err)
    if(NOT linux_${stream} STREQUAL windows_${stream})
      file(WRITE "${WORK}/linux.std${stream}" "${linux_${stream}}")
      file(WRITE "${WORK}/windows.std${stream}" "${windows_${stream}}")
      execute_process(COMMAND diff "${WORK}/linux.std${stream}" "${WORK}/windows.std${stream}"
        OUTPUT_VARIABLE difference)
      message(SEND_ERROR "${what}: standard ${stream}put differs (< Linux, > Windows):\n${difference}")
      set(failed TRUE)
    endif()
  endforeach()
  if(failed)
    math(EXPR count "${differences} + 1")
    set(differences ${count} PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(PROGRAM STREQUAL "cli")
  # Folders that the track recognition and the file layer must treat alike.
  set(folders "atlanta" "Pistes défi" "plain")
  set(copies)
  set(k 0)
  foreach(setup ${SETUPS})
    list(GET folders ${k} folder)
    math(EXPR k "(${k} + 1) % 3")
    get_filename_component(name "${setup}" NAME)
    file(MAKE_DIRECTORY "${WORK}/${folder}")
    file(COPY_FILE "${setup}" "${WORK}/${folder}/${name}.stg")
    list(APPEND copies "${folder}/${name}.stg")
  endforeach()
  compare("${WORK}" "${WORK}" "" --help)
  compare("${WORK}" "${WORK}" "" dump --help)
  compare("${WORK}" "${WORK}" "" check --help)
  compare("${WORK}" "${WORK}" "" diff --help)
  compare("${WORK}" "${WORK}" "" --version)
  compare("${WORK}" "${WORK}" "" frobnicate)
  compare("${WORK}" "${WORK}" "" dump)
  compare("${WORK}" "${WORK}" "" dump missing.stg)
  compare("${WORK}" "${WORK}" "" check ${copies})
  list(GET copies -1 previous)
  foreach(copy ${copies})
    compare("${WORK}" "${WORK}" "" dump "${copy}")
    compare("${WORK}" "${WORK}" "" dump "${copy}" --json)
    compare("${WORK}" "${WORK}" "" check "${copy}" --track Bristol)
    compare("${WORK}" "${WORK}" "" diff "${previous}" "${copy}")
    set(previous "${copy}")
  endforeach()
elseif(PROGRAM STREQUAL "script")
  foreach(script ${SCRIPTS})
    get_filename_component(name "${script}" NAME_WE)
    # Scripts save files: each program gets a fresh folder of its own.
    file(MAKE_DIRECTORY "${WORK}/linux/${name}" "${WORK}/windows/${name}")
    compare("${WORK}/linux/${name}" "${WORK}/windows/${name}" "${script}")
  endforeach()
else()
  message(FATAL_ERROR "PROGRAM must be cli or script")
endif()

if(differences GREATER 0)
  message(FATAL_ERROR "${differences} of ${runs} runs differ between Linux and Windows")
endif()
message(STATUS "${runs} runs, the same on Linux and Windows")
