# The browser build's toolchain: emscripten's own, pointed at the libraries scripts/build-web-deps built.
# The cache folder is found as that script finds it: $TAVOLINE_WEB_CACHE, else $XDG_CACHE_HOME/tavoline-web,
# else ~/.cache/tavoline-web.

find_program(TAVOLINE_EMCC emcc REQUIRED)
# emcc may be a link to a wrapper (Debian) or the script itself (an emsdk): both sit in emscripten's root.
file(REAL_PATH "${TAVOLINE_EMCC}" tavoline_emcc_real)
get_filename_component(EMSCRIPTEN_ROOT_PATH "${tavoline_emcc_real}" DIRECTORY)
include("${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake")

if(DEFINED ENV{TAVOLINE_WEB_CACHE})
  set(tavoline_web_cache "$ENV{TAVOLINE_WEB_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(tavoline_web_cache "$ENV{XDG_CACHE_HOME}/tavoline-web")
else()
  set(tavoline_web_cache "$ENV{HOME}/.cache/tavoline-web")
endif()
# Kept in the cache, so a later re-run of CMake from the build finds the same libraries.
set(TAVOLINE_WEB_PREFIX "${tavoline_web_cache}/prefix" CACHE PATH "The libraries built for the browser")
if(NOT EXISTS "${TAVOLINE_WEB_PREFIX}/.recipe")
  message(FATAL_ERROR "No browser libraries in ${TAVOLINE_WEB_PREFIX}: run scripts/build-web-deps first")
endif()
# Both, and ahead of emscripten's sysroot, or find_package(SDL2) takes emscripten's stand-in for its SDL
# port, which would try to download SDL itself.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TAVOLINE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${TAVOLINE_WEB_PREFIX}")

# Linking runs emscripten's JavaScript optimiser, which needs the acorn parser; Debian keeps it among
# node's system modules, where node does not look by itself.
find_path(TAVOLINE_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_CMAKE_FIND_ROOT_PATH)
if(TAVOLINE_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${TAVOLINE_NODE_MODULES}")
endif()
