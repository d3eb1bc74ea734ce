# What the page's build needs beyond emscripten's own: the header-only Debian
# libraries it shares with the desktop (nlohmann::json, stb_truetype), seen through a
# folder of their own, since the whole of /usr/include would hide emscripten's C
# library; and C++ exceptions, which the game's readers rely on.

set(MURKLE_WEB_HEADERS ${CMAKE_BINARY_DIR}/shared-headers)
file(MAKE_DIRECTORY ${MURKLE_WEB_HEADERS})
foreach(library nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run make web (it installs what the page needs)")
  endif()
  file(CREATE_LINK /usr/include/${library} ${MURKLE_WEB_HEADERS}/${library} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${MURKLE_WEB_HEADERS})

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
