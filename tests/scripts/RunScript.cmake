# Plays one script with `starhop --script` and checks the outcome. A script
# states what it expects in lines of its own that the game reads as comments:
#   #! exit N          the exit status (0 when not given)
#   #! stderr TEXT     TEXT appears in the messages (any number of these)
#   #! stdout TEXT     TEXT appears in what the script prints: dumps, log lines
#   #! twice           a second run prints exactly what the first printed
# Without "#! stderr" lines the messages must be empty. A crash is never a pass:
# its status is a signal name, not the number asked for.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SCRIPT} directives REGEX "^#! ")
set(expected_status 0)
set(expected_messages "")
set(expected_output "")
set(twice OFF)
foreach(line ${directives})
  if(line MATCHES "^#! exit ([0-9]+)$")
    set(expected_status ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#! stderr (.+)$")
    list(APPEND expected_messages "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! stdout (.+)$")
    list(APPEND expected_output "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! twice$")
    set(twice ON)
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown directive '${line}'")
  endif()
endforeach()

execute_process(COMMAND ${STARHOP} --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
message("${out}")
if(NOT "${status}" STREQUAL "${expected_status}")
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}; messages:\n${errors}")
endif()
if(expected_messages)
  foreach(text ${expected_messages})
    string(FIND "${errors}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the messages lack '${text}'; they are:\n${errors}")
    endif()
  endforeach()
elseif(NOT errors STREQUAL "")
  message(FATAL_ERROR "unexpected messages:\n${errors}")
endif()
foreach(text ${expected_output})
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks '${text}'")
  endif()
endforeach()

if(twice)
  execute_process(COMMAND ${STARHOP} --script ${SCRIPT}
    RESULT_VARIABLE again_status OUTPUT_VARIABLE again ERROR_VARIABLE again_errors)
  if(NOT "${again_status}" STREQUAL "${status}" OR NOT again STREQUAL out)
    message(FATAL_ERROR "the second run differs (status ${again_status}):\n${again}${again_errors}")
  endif()
endif()
