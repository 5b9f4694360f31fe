# The browser build (the web preset): Debian's emscripten, with the libraries tools/web-setup
# built from Debian's sources into build/web-deps/prefix searched first.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE NESTLING_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include("${NESTLING_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

get_filename_component(nestling_source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
list(PREPEND CMAKE_FIND_ROOT_PATH "${nestling_source}/build/web-deps/prefix")
list(PREPEND CMAKE_PREFIX_PATH "${nestling_source}/build/web-deps/prefix")

# emscripten's C++ library predates a few C++20 headers the game uses: src/platform/web/compat
# has them (coroutines, bit_cast).
# Our SDL2, not emscripten's own SDL 1 headers. A routine that awaits another hands over to it
# with a tail call: WebAssembly's tail calls, which every current browser has. (CMake reads
# this file more than once: set, not append.)
set(CMAKE_C_FLAGS_INIT "-sUSE_SDL=0")
set(CMAKE_CXX_FLAGS_INIT
    "-isystem ${nestling_source}/src/platform/web/compat -sUSE_SDL=0 -mtail-call")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sUSE_SDL=0 -mtail-call")
