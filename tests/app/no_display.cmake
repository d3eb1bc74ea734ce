# murkle-arena without any display must say so, point to the headless modes and fail,
# rather than open a window nobody sees.
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${GAME} --data-dir ${WORK}/data
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "expected a failing exit status without a display, got '${status}'")
endif()
foreach(expected "no display found" "--drive" "--screenshot")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message lacks '${expected}':\n${errors}")
  endif()
endforeach()
if(EXISTS ${WORK}/data)
  message(FATAL_ERROR "nothing should be stored when the game cannot show")
endif()

# The headless driver needs no display.
file(WRITE ${WORK}/script.txt "advance 0.5\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${GAME} --drive ${WORK}/script.txt --data-dir ${WORK}/driver-data --quiet
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
if(NOT status EQUAL 0 OR NOT output MATCHES "\"advanced\"")
  message(FATAL_ERROR "the driver failed without a display (${status}): ${output}${errors}")
endif()
