cmake_minimum_required(VERSION 3.25)
# cmake -DCATALOGUES="a.ts|b.ts" -P check_catalogues.cmake
# Fails on any entry of a catalogue that is not translated in full:
# unfinished, empty, vanished or obsolete.
set(faults "")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")
foreach(ts IN LISTS catalogues)
  file(STRINGS "${ts}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "type=\"(unfinished|vanished|obsolete)\"" OR line MATCHES "<translation></translation>"
       OR line MATCHES "<numerusform></numerusform>" OR line MATCHES "<translation/>")
      string(APPEND faults "${ts}:${number}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Entries not translated in full:\n${faults}")
endif()
