# Fails when a file includes what its layer must not. Our layers stack up
# engine <- platform <- game <- content <- app; each may include only the layers below
# it (platform only the engine). services/ (the local services server) is a program of
# its own and includes only itself; bench/ may include every layer and the services
# server; fuzz/ the layers below the app. Inside game/ the folders stack up too (see
# game_order below).
#
# Tests follow the rule of the folder they mirror; they may also include the test
# helpers (tests/<layer>/...) of the layers they may include, and the loopback
# services server (tests/services/), which stands in for the outside world.
#
# Third-party headers belong to the layers that wrap them (see the third_party table).
# An include spelled with ".." is refused: spelled from the root, every include shows
# the layer it reaches, and this check can see it.
#
#   cmake -DROOT=<source tree> -P check_includes.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# What each layer may include of ours.
set(layers engine platform game content app services bench fuzz)
set(allowed_engine engine)
set(allowed_platform engine platform)
set(allowed_game engine platform game)
set(allowed_content engine platform game content)
set(allowed_app engine platform game content app)
set(allowed_services services)
set(allowed_bench engine platform game content app services bench)
set(allowed_fuzz engine platform game content fuzz)
# The loopback helpers step an engine world until the server's reply is handled.
set(allowed_tests_services services engine)

# Third-party headers: a name, the pattern its includes match, and the layers that may
# include it. SDL stays in the app's window, libcurl in the platform's HTTP client,
# cpp-httplib in the services server; nlohmann::json is wrapped by the engine's JSON
# layer, and only the platform, the app and the services server use it directly.
# Tests may also use nlohmann::json, to write the documents they feed in by hand.
set(third_party SDL curl httplib nlohmann png fontconfig benchmark gtest)
set(pattern_SDL "^SDL2?(/|\\.h$|_[A-Za-z0-9_]+\\.h$)")
set(layers_SDL app bench)
set(pattern_curl "^curl/")
set(layers_curl platform)
set(pattern_httplib "^httplib\\.h$")
set(layers_httplib services)
set(pattern_nlohmann "^nlohmann/")
set(layers_nlohmann engine platform app services tests)
set(pattern_png "^png\\.h$")
set(layers_png app)
set(pattern_fontconfig "^fontconfig/")
set(layers_fontconfig app)
set(pattern_benchmark "^benchmark/")
set(layers_benchmark bench)
set(pattern_gtest "^(gtest|gmock)/")
set(layers_gtest tests)

# Every file a compiler may read, the generated sources' templates included.
set(source_extension "\\.(h|hh|hpp|hxx|h\\+\\+|c|cc|cpp|cxx|c\\+\\+|inl|ipp|tpp|inc|in)$")

# The folders of game/, bottom first: each may include only the folders before it.
# ads and remote share a place and include each other: the rules make the ad bridge
# report to the analytics and the remote settings switch ads on and off.
set(game_order core ui sidemodes "ads|remote" playground frontend battle collection progression bonus)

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

# Why `source` (in `layer`, a test when `in_tests`) must not include `included`, in
# `out`; empty when it may.
function(refusal layer in_tests source included out)
  set(${out} "" PARENT_SCOPE)
  if(included MATCHES "(^|/)\\.\\.(/|$)")
    set(${out} "spelled with .., spell it from the root" PARENT_SCOPE)
    return()
  endif()

  foreach(library ${third_party})
    if(included MATCHES "${pattern_${library}}")
      set(may ${layers_${library}})
      if(NOT layer IN_LIST may AND NOT (in_tests AND "tests" IN_LIST may))
        set(${out} "${layer} must not include ${library}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()

  string(REGEX MATCH "^[^/]+" top "${included}")
  set(reached "${included}")
  if(in_tests AND top STREQUAL "tests")
    # A test helper belongs to the layer it mirrors.
    string(REGEX REPLACE "^tests/" "" reached "${included}")
    string(REGEX MATCH "^[^/]+" top "${reached}")
  endif()
  if(NOT top IN_LIST layers AND NOT top STREQUAL "tests")
    return()  # the standard library or the system
  endif()
  set(may ${allowed_${layer}})
  if(in_tests)
    if(DEFINED allowed_tests_${layer})
      set(may ${allowed_tests_${layer}})
    endif()
    list(APPEND may services)
  endif()
  if(NOT top IN_LIST may)
    set(${out} "${layer} must not include ${top}" PARENT_SCOPE)
    return()
  endif()

  if(layer STREQUAL "game" AND top STREQUAL "game")
    string(REGEX MATCH "^game/([^/]+)/" _ "${source}")
    set(from "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^game/([^/]+)/" _ "${reached}")
    set(to "${CMAKE_MATCH_1}")
    game_rank("${from}" from_rank)
    game_rank("${to}" to_rank)
    if(NOT from STREQUAL to AND (from_rank LESS 0 OR to_rank LESS 0 OR NOT to_rank LESS_EQUAL from_rank))
      set(${out} "game/${from} must not include game/${to}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(violations "")
foreach(layer ${layers})
  foreach(base "${ROOT}/${layer}" "${ROOT}/tests/${layer}")
    set(in_tests FALSE)
    if(base MATCHES "/tests/${layer}$")
      set(in_tests TRUE)
    endif()
    file(GLOB_RECURSE files "${base}/*")
    foreach(file ${files})
      if(NOT file MATCHES "${source_extension}")
        continue()
      endif()
      file(RELATIVE_PATH inside "${base}" "${file}")
      file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${includes})
        string(REGEX MATCH "[\"<]([^\">]+)[\">]" _ "${line}")
        set(included "${CMAKE_MATCH_1}")
        refusal(${layer} ${in_tests} "${layer}/${inside}" "${included}" why)
        if(why)
          file(RELATIVE_PATH shown "${ROOT}" "${file}")
          list(APPEND violations "${shown}: includes ${included} (${why})")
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
