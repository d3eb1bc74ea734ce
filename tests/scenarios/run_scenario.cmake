# Runs one driver script in a fresh data folder and compares its JSON lines with
# the expected file. Lines of the expected file that are "*" match any line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${DRIVER} --drive ${SCRIPT} --data-dir ${WORK}/data --quiet --seed 1
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "driver exited with ${status}\n${errors}")
endif()
file(WRITE ${WORK}/actual.txt "${actual}")
file(READ ${EXPECTED} expected)
string(REPLACE "\n" ";" actual_lines "${actual}")
string(REPLACE "\n" ";" expected_lines "${expected}")
list(LENGTH actual_lines actual_count)
list(LENGTH expected_lines expected_count)
if(NOT actual_count EQUAL expected_count)
  message(FATAL_ERROR "expected ${expected_count} lines, got ${actual_count}:\n${actual}")
endif()
math(EXPR last "${actual_count} - 1")
foreach(i RANGE ${last})
  list(GET actual_lines ${i} got)
  list(GET expected_lines ${i} want)
  if(NOT want STREQUAL "*" AND NOT got STREQUAL want)
    math(EXPR line "${i} + 1")
    message(FATAL_ERROR "line ${line} differs\n  expected: ${want}\n  actual:   ${got}")
  endif()
endforeach()
