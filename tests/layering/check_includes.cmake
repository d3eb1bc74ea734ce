# Fails when a file includes across a layer it must not. The layers stack up
# engine <- platform <- game <- content <- app; each may include only the layers below
# it (platform only the engine). Tests follow the rule of the folder they mirror.
#
#   cmake -DROOT=<source tree> -P check_includes.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()

# What each layer must not include.
set(forbidden_engine game content app platform)
set(forbidden_platform game content app)
set(forbidden_game content app)
set(forbidden_content app)
set(forbidden_app)
set(layers engine platform game content app)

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
