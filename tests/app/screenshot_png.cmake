# murkle-arena --screenshot must write a real PNG without any display.
# AFTER: seconds of game time (default 1); MIN_BYTES: the smallest believable file.
if(NOT DEFINED AFTER)
  set(AFTER 1)
endif()
if(NOT DEFINED MIN_BYTES)
  set(MIN_BYTES 2000)
endif()
file(REMOVE_RECURSE ${WORK})
set(ENV{DISPLAY} "")
execute_process(
  COMMAND ${GAME} --screenshot ${WORK}/shot.png --after ${AFTER} --data-dir ${WORK}/data --quiet
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "screenshot failed (${status}): ${errors}")
endif()
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "shot.png is not a PNG (starts with ${signature})")
endif()
file(SIZE ${WORK}/shot.png size)
if(size LESS ${MIN_BYTES})
  message(FATAL_ERROR "shot.png is suspiciously small (${size} bytes)")
endif()
