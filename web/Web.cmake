# The game compiled to WebAssembly for the browser: the same engine, game and app
# sources as the desktop, with the platform seams swapped (engine/platform/web,
# app/web). The libraries come from BRAWLER_WEB_PREFIX, built by tools/web/build-deps.sh.
# Output: index.html, brawler.js, brawler.wasm, brawler.data (assets and fonts), each
# with a precompressed .gz beside it for the server.

set(BRAWLER_WEB_PREFIX "" CACHE PATH "Prefix holding the web build's libraries")
if(NOT BRAWLER_WEB_PREFIX)
  message(FATAL_ERROR "Set BRAWLER_WEB_PREFIX (tools/web/build.sh does)")
endif()
# The toolchain's coroutines live under std::experimental (web/include/coroutine).
set(BRAWLER_WARNINGS -Wall -Wextra -Werror -Wno-deprecated-experimental-coroutine)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
# No threads or fontconfig in the browser: the time service is asked through the
# page's fetch (the address checks still come from engine/net) and the fonts are packed.
list(REMOVE_ITEM WEB_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/engine/net/TextFetch.cpp
  ${CMAKE_SOURCE_DIR}/engine/render/FontFiles.cpp)
# The page links SDL and its libraries in: there are none to open while it runs.
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "/engine/platform/desktop/")
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/replay/*.cpp
  ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
# The game service (brawler serve) is the desktop's only.
list(REMOVE_ITEM WEB_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/Platform.cpp ${CMAKE_SOURCE_DIR}/app/ReplayCheck.cpp)

add_executable(brawler ${WEB_ENGINE_SOURCES} ${WEB_GAME_SOURCES} ${WEB_APP_SOURCES})
set_target_properties(brawler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
target_include_directories(brawler PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/web/include
  ${BRAWLER_WEB_PREFIX}/include ${BRAWLER_WEB_PREFIX}/include/SDL2)
target_compile_options(brawler PRIVATE ${BRAWLER_WARNINGS} -fexceptions -msimd128)
target_compile_definitions(brawler PRIVATE BRAWLER_VERSION="${PROJECT_VERSION}" BRAWLER_SOURCE_ASSETS="/assets")
foreach(lib SDL2_mixer SDL2_image SDL2_ttf harfbuzz freetype SDL2 sqlite3)
  target_link_libraries(brawler PRIVATE ${BRAWLER_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()

# The faces the desktop finds through fontconfig, copied from the system's files at
# build time and packed under /fonts as <family without spaces>[-Bold].
set(WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${WEB_FONT_DIR})
foreach(face "DejaVu Sans" "DejaVu Sans:bold" "League Spartan:bold")
  execute_process(COMMAND fc-match -f "%{family[0]}|%{file}" "${face}" OUTPUT_VARIABLE found)
  string(REPLACE "|" ";" found "${found}")
  list(GET found 0 family)
  list(GET found 1 file)
  string(REGEX REPLACE ":.*" "" wanted "${face}")
  if(NOT family STREQUAL wanted)
    message(WARNING "Font ${face} is not installed; the page goes without it")
    continue()
  endif()
  string(REPLACE " " "" name "${wanted}")
  if(face MATCHES ":bold$")
    string(APPEND name "-Bold")
  endif()
  get_filename_component(extension "${file}" LAST_EXT)
  configure_file("${file}" "${WEB_FONT_DIR}/${name}${extension}" COPYONLY)
endforeach()

target_link_options(brawler PRIVATE -fexceptions
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1
  # SDL's audio resumes the browser's sound on the first press through these.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--preload-file ${WEB_FONT_DIR}@/fonts")
# The toolchain's JavaScript passes need Debian's acorn, which a node from elsewhere
# does not look for.
if(EXISTS /usr/share/nodejs/acorn)
  set_target_properties(brawler PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endif()

# The page itself, and the compressed copies the server sends to browsers that take gzip.
set(WEB_PAGE_FILES index.html page.js)
set(WEB_OUTPUTS brawler.js brawler.wasm brawler.data ${WEB_PAGE_FILES})
add_custom_command(TARGET brawler POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}
  COMMAND gzip -9 -k -f -n ${WEB_OUTPUTS}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Copying the page and compressing the served files")
# The page's own files change without the program: copied and compressed on every build.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}
  COMMAND gzip -9 -k -f -n ${WEB_PAGE_FILES}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS brawler)
