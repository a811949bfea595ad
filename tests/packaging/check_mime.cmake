# Compiles the MIME XML into a fresh MIME database and checks the globs and
# the magic that a file manager will use.
#   cmake -DUPDATE_MIME_DATABASE=... -DMIME_XML=... -DWORK_DIR=... -P check_mime.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/packages")
file(COPY_FILE "${MIME_XML}" "${WORK_DIR}/packages/gridvane.xml")
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${WORK_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed:\n${output}")
endif()

file(READ "${WORK_DIR}/globs2" globs)
foreach(glob "*.stg" "*.st1")
  string(REPLACE "." "[.]" pattern "${glob}")
  string(REPLACE "*" "[*]" pattern "${pattern}")
  if(NOT globs MATCHES "application/x-gridvane-setup:${pattern}\n")
    message(FATAL_ERROR "no glob ${glob} in:\n${globs}")
  endif()
endforeach()

# A magic rule is written as ">offset=" then the value's length as two bytes
# (big-endian) then the value: ">0=" 00 04 02 00 EF CD.
file(READ "${WORK_DIR}/magic" magic HEX)
string(HEX "[50:application/x-gridvane-setup]\n>0=" section)
if(NOT magic MATCHES "${section}00040200efcd0a")
  message(FATAL_ERROR "the magic is not 02 00 EF CD at offset 0 with priority 50:\n${magic}")
endif()
