# murkle-arena --screenshot must write a real PNG without any display.
file(REMOVE_RECURSE ${WORK})
set(ENV{DISPLAY} "")
execute_process(
  COMMAND ${GAME} --screenshot ${WORK}/shot.png --after 1 --data-dir ${WORK}/data --quiet
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "screenshot failed (${status}): ${errors}")
endif()
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "shot.png is not a PNG (starts with ${signature})")
endif()
file(SIZE ${WORK}/shot.png size)
if(size LESS 2000)
  message(FATAL_ERROR "shot.png is suspiciously small (${size} bytes)")
endif()
