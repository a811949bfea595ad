# Writes a help2man include file with a COMMANDS section: the help of each
# command that the program's own help lists under "Commands:", as the
# program prints it.
#   cmake -DPROGRAM=.../gridvane-cli -DOUTPUT=... -P CommandsManualSection.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE program_help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\nCommands:\n(  [^\n]*\n)+" listing "${program_help}")
string(REGEX MATCHALL "\n  [a-z]+" commands "${listing}")
set(section "[COMMANDS]\n")
foreach(command IN LISTS commands)
  string(STRIP "${command}" command)
  if(command STREQUAL "help")
    continue()
  endif()
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  # roff: a backslash is written twice, and a line must not start with a dot or a quote.
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(APPEND section ".SS ${command}\n.nf\n${text}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${section}")
