# The page of the browser build: build/web/site holds index.html, the game (index.js and
# index.wasm) and its assets (index.data, loaded into the page's file system at /assets).
# The assets are those a desktop build baked (they are the same files): NESTLING_BAKED_ASSETS.
set(NESTLING_BAKED_ASSETS "${PROJECT_SOURCE_DIR}/build/release/assets" CACHE PATH
    "The baked assets of a desktop build, packed into the page")
if(NOT EXISTS "${NESTLING_BAKED_ASSETS}/index.txt")
  message(FATAL_ERROR "No baked assets in ${NESTLING_BAKED_ASSETS}: tools/web-build bakes them "
                      "with a desktop build first")
endif()

set(web "${PROJECT_SOURCE_DIR}/src/platform/web")
target_sources(nestling_app PRIVATE ${web}/browser_storage.cpp)
target_link_libraries(nestling_app PRIVATE SQLite::SQLite3)

file(WRITE "${CMAKE_BINARY_DIR}/sdl-script-functions.json"
     "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(nestling PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/site")
target_link_options(nestling PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sMINIFY_HTML=0
  # What SDL2's own scripts call (its sound resumes with the page's first gesture); from a
  # file, as the names begin with a dollar sign, which shells and build tools take for theirs.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-script-functions.json"
  "--preload-file=${NESTLING_BAKED_ASSETS}@/assets"
  "--shell-file=${web}/page.html" "--pre-js=${web}/browser_storage.js")
# The page again when its shell, its script or the baked assets change.
set_property(TARGET nestling APPEND PROPERTY LINK_DEPENDS
             "${web}/page.html" "${web}/browser_storage.js" "${NESTLING_BAKED_ASSETS}/index.txt")
