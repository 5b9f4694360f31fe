# The page of the browser build: build/web/site holds index.html, the game (index.js and
# index.wasm), its pictures and sounds (index.data, loaded into the page's file system at
# /assets) and the voice lines of each language in a package of their own (lang-CODE.data
# with its loader lang-CODE.js): the page loads the player's language before the game starts
# and another only when the game asks for it (Assets::set_language), so a visit fetches the
# voice of the languages it is played in.
# The assets are those a desktop build baked (they are the same files): NESTLING_BAKED_ASSETS.
set(NESTLING_BAKED_ASSETS "${PROJECT_SOURCE_DIR}/build/release/assets" CACHE PATH
    "The baked assets of a desktop build, packed into the page")
if(NOT EXISTS "${NESTLING_BAKED_ASSETS}/index.txt")
  message(FATAL_ERROR "No baked assets in ${NESTLING_BAKED_ASSETS}: tools/web-build bakes them "
                      "with a desktop build first")
endif()
set(site "${CMAKE_BINARY_DIR}/site")

# A language's takes live in the folder @CODE of the baked tree; the index names the languages.
file(STRINGS "${NESTLING_BAKED_ASSETS}/index.txt" language_lines REGEX "^language ")
set(languages "")
set(language_packages "")
foreach(line IN LISTS language_lines)
  string(REGEX REPLACE "^language +" "" code "${line}")
  if(NOT IS_DIRECTORY "${NESTLING_BAKED_ASSETS}/@${code}")
    continue()
  endif()
  list(APPEND languages "\"${code}\"")
  # file_packager takes SOURCE@TARGET; an @ of a name is written @@.
  add_custom_command(OUTPUT "${site}/lang-${code}.data" "${site}/lang-${code}.js"
    COMMAND python3 "${NESTLING_EMSCRIPTEN_ROOT}/tools/file_packager.py" "${site}/lang-${code}.data"
            --preload "${NESTLING_BAKED_ASSETS}/@@${code}@/assets/@@${code}"
            "--js-output=${site}/lang-${code}.js"
    DEPENDS "${NESTLING_BAKED_ASSETS}/index.txt"
    COMMENT "Packing the voice lines of ${code}" VERBATIM)
  list(APPEND language_packages "${site}/lang-${code}.data")
endforeach()
add_custom_target(nestling_language_packages ALL DEPENDS ${language_packages})
list(JOIN languages ", " NESTLING_LANGUAGES)
configure_file("${PROJECT_SOURCE_DIR}/src/platform/web/page.html"
               "${CMAKE_BINARY_DIR}/page.html" @ONLY)

set(web "${PROJECT_SOURCE_DIR}/src/platform/web")
target_sources(nestling_app PRIVATE ${web}/browser_storage.cpp)
target_link_libraries(nestling_app PRIVATE SQLite::SQLite3)

file(WRITE "${CMAKE_BINARY_DIR}/sdl-script-functions.json"
     "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(nestling PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY "${site}")
target_link_options(nestling PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sMINIFY_HTML=0
  # What SDL2's own scripts call (its sound resumes with the page's first gesture); from a
  # file, as the names begin with a dollar sign, which shells and build tools take for theirs.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-script-functions.json"
  "--preload-file=${NESTLING_BAKED_ASSETS}@/assets" "--exclude-file=*/@*"
  "--shell-file=${CMAKE_BINARY_DIR}/page.html" "--pre-js=${web}/browser_storage.js")
# The page again when its shell, its script or the baked assets change.
set_property(TARGET nestling APPEND PROPERTY LINK_DEPENDS
             "${CMAKE_BINARY_DIR}/page.html" "${web}/browser_storage.js"
             "${NESTLING_BAKED_ASSETS}/index.txt")
