# Fails when a file includes across a layer it must not. The layers stack up
# engine <- platform <- game <- content <- app; each may include only the layers below
# it (platform only the engine). Tests follow the rule of the folder they mirror.
# Inside game/ the folders stack up too (see game_order below).
#
#   cmake -DROOT=<source tree> -P check_includes.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# What each layer must not include.
set(forbidden_engine game content app platform)
set(forbidden_platform game content app)
set(forbidden_game content app)
set(forbidden_content app)
set(forbidden_app)
set(layers engine platform game content app)

# The folders of game/, bottom first: each may include only the folders before it.
# ads and remote share a place and include each other: the rules make the ad bridge
# report to the analytics and the remote settings switch ads on and off.
set(game_order core ui sidemodes "ads|remote" frontend playground battle collection progression bonus)

# The place of a game/ folder in game_order, in `out`; -1 when it has none.
function(game_rank folder out)
  set(rank 0)
  foreach(place ${game_order})
    string(REPLACE "|" ";" folders "${place}")
    if(folder IN_LIST folders)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer ${layers})
  foreach(base "${ROOT}/${layer}" "${ROOT}/tests/${layer}")
    file(GLOB_RECURSE sources "${base}/*.h" "${base}/*.hpp" "${base}/*.cpp" "${base}/*.cc" "${base}/*.in")
    foreach(source ${sources})
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${includes})
        string(REGEX MATCH "[\"<]([^\">]+)[\">]" _ "${line}")
        set(included "${CMAKE_MATCH_1}")
        string(REGEX MATCH "^[^/]+" top "${included}")
        if(top IN_LIST forbidden_${layer})
          file(RELATIVE_PATH shown "${ROOT}" "${source}")
          list(APPEND violations "${shown}: includes ${included} (${layer} must not include ${top})")
        elseif(layer STREQUAL "game" AND top STREQUAL "game")
          file(RELATIVE_PATH inside "${base}" "${source}")
          string(REGEX MATCH "^[^/]+" from "${inside}")
          string(REGEX MATCH "^game/([^/]+)/" _ "${included}")
          set(to "${CMAKE_MATCH_1}")
          game_rank("${from}" from_rank)
          game_rank("${to}" to_rank)
          if(NOT from STREQUAL to AND (from_rank LESS 0 OR to_rank LESS 0 OR NOT to_rank LESS_EQUAL from_rank))
            file(RELATIVE_PATH shown "${ROOT}" "${source}")
            list(APPEND violations "${shown}: includes ${included} (game/${from} must not include game/${to})")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  string(REPLACE ";" "\n  " listed "${violations}")
  message(FATAL_ERROR "${count} include(s) across a layer:\n  ${listed}")
endif()
message(STATUS "No include crosses a layer")
