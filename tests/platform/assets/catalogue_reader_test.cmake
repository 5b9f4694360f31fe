# Runs the catalogue reader of the build (cmake/catalogue.cmake) over a catalogue of good and
# bad lines and a scene's file of its own read with it, against a small fake assets tree.
# Script mode:
#   cmake -DNESTLING_SOURCE=<repo> -DWORK=<scratch dir> -P catalogue_reader_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${NESTLING_SOURCE}/cmake/catalogue.cmake)

file(REMOVE_RECURSE "${WORK}")
set(svg "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'/>")
file(WRITE "${WORK}/assets/art/face.svg" "${svg}")
file(WRITE "${WORK}/assets/node_modules/@twemoji/svg/1f476.svg" "${svg}")
file(WRITE "${WORK}/assets/node_modules/openmoji/color/svg/1F9F8.svg" "${svg}")
file(WRITE "${WORK}/assets/node_modules/openmoji/black/svg/1F9F8.svg" "${svg}")

# Each case: the line, then what the reader must say about it ("" for a good line). A list
# cannot hold ';', so <semicolon> stands for it.
set(cases
    "# a comment, then a blank line" ""
    "" ""
    "picture crib/On twemoji:1f476 128" ""
    "   picture ui/Face art:face.svg 320x256   " ""
    "picture emoji/teddy openmoji:1F9F8 64" ""
    "picture line/teddy openmoji-line:1F9F8 64\r" ""
    "sound sounds/pop synth pop" ""
    "sound sounds/click2 synth click variant=2 pitch=1.5" ""
    "sound voice/boy voice en-us+f4 145 70 \"It's a baby boy!\"" ""
    "pictur a twemoji:1f476 10" "unknown entry 'pictur'"
    "picture" "picture needs a resource path and a source"
    "picture x twemoji:1f476" "picture needs: picture PATH SOURCE SIZE"
    "picture ../up twemoji:1f476 10" "bad resource path '../up'"
    "picture a//b twemoji:1f476 10" "bad resource path 'a//b'"
    "picture a/b/ twemoji:1f476 10" "bad resource path 'a/b/'"
    "picture a\\b twemoji:1f476 10" "semicolons and backslashes are not allowed"
    "picture crib/ON twemoji:1f476 10" "'crib/ON' clashes with 'crib/On' on line 3"
    "picture x twemoji:1F476 10" "bad twemoji name '1F476'"
    "picture x twemoji:1f4ff 10" "twemoji '1f4ff' not found"
    "picture x art:missing.svg 10" "art 'missing.svg' not found at art/"
    "picture x art:../face.svg 10" "bad art name"
    "picture x png:foo 10" "unknown picture source 'png:foo'"
    "picture x twemoji:1f476 0" "bad size '0'"
    "picture x twemoji:1f476 12x" "bad size '12x'"
    "picture x twemoji:1f476 5000" "size '5000' is larger than 4096"
    "sound s synth" "synth sound needs"
    "sound s synth pop pitch" "bad synth parameter 'pitch'"
    "sound s synth Pop" "bad synth recipe 'Pop'"
    "sound s voice en 145 70" "voice sound needs"
    "sound s voice en 20 70 \"Hi\"" "bad speed '20'"
    "sound s voice en 145 100 \"Hi\"" "bad pitch '100'"
    "sound s voice en 145 70 \" \"" "the text to speak is empty"
    "sound s voice en 145 70 \"Hi" "a quoted text must close"
    "sound s tone pop" "unknown sound source 'tone'"
    "sound s synth pop<semicolon> rm" "semicolons and backslashes are not allowed"
    "sound sounds/pop synth pop" "'sounds/pop' clashes with 'sounds/pop' on line 7"
    "\"only a text\"" "a line starts with picture or sound"
)

set(catalogue "")
set(expected "")
set(number 0)
while(cases)
    list(POP_FRONT cases line message)
    math(EXPR number "${number} + 1")
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(APPEND catalogue "${line}\n")
    if(NOT message STREQUAL "")
        list(APPEND expected "cases.txt:${number}: ${message}")
    endif()
endwhile()
file(WRITE "${WORK}/cases.txt" "${catalogue}")

# A scene's own file, read after the first as one catalogue: its errors name it by its path in
# the assets dir, and its paths clash with the first file's. Then a file that is not there.
file(WRITE "${WORK}/assets/catalogue/part.txt" [[
# the scene's own pictures
picture part/face art:face.svg 64
picture CRIB/on twemoji:1f476 10
picture part/face twemoji:1f476 10
sound part/x tone pop
]])
list(APPEND expected
     "catalogue/part.txt:3: 'CRIB/on' clashes with 'crib/On' on cases.txt line 3"
     "catalogue/part.txt:4: 'part/face' clashes with 'part/face' on line 2"
     "catalogue/part.txt:5: unknown sound source 'tone'"
     "nowhere.txt: no such file")

nestling_read_catalogue("${WORK}/assets" "${WORK}/cases.txt" "${WORK}/assets/catalogue/part.txt"
                        "${WORK}/nowhere.txt")

set(failures "")
foreach(want IN LISTS expected)
    list(POP_FRONT NESTLING_CATALOGUE_ERRORS got)
    string(FIND "${got}" "${want}" found)
    if(NOT found EQUAL 0)
        list(APPEND failures "expected \"${want}...\", got \"${got}\"")
    endif()
endforeach()
foreach(extra IN LISTS NESTLING_CATALOGUE_ERRORS)
    list(APPEND failures "unexpected error \"${extra}\"")
endforeach()

# The good lines, in order, with what the bake rules read from them.
set(good
    "0 PATH crib/On" "0 TYPE picture" "0 SOURCE twemoji" "0 WIDTH 128" "0 HEIGHT 128" "0 LINE 3"
    "0 FILE ${WORK}/assets/node_modules/@twemoji/svg/1f476.svg"
    "1 PATH ui/Face" "1 SOURCE art" "1 WIDTH 320" "1 HEIGHT 256"
    "1 FILE ${WORK}/assets/art/face.svg" "1 TEXT picture ui/Face art:face.svg 320x256"
    "2 FILE ${WORK}/assets/node_modules/openmoji/color/svg/1F9F8.svg"
    "3 FILE ${WORK}/assets/node_modules/openmoji/black/svg/1F9F8.svg"
    "4 TYPE sound" "4 SOURCE synth" "4 RECIPE pop" "4 PARAMS "
    "5 RECIPE click" "5 PARAMS variant=2 pitch=1.5"
    "6 SOURCE voice" "6 VOICE en-us+f4" "6 SPEED 145" "6 PITCH 70" "6 WORDS It's a baby boy!"
    "0 WHERE cases.txt" "7 PATH part/face" "7 LINE 2" "7 WHERE catalogue/part.txt"
)
if(NOT NESTLING_ASSET_COUNT EQUAL 8)
    list(APPEND failures "expected 8 good lines, read ${NESTLING_ASSET_COUNT}")
endif()
foreach(check IN LISTS good)
    string(REGEX MATCH "^([0-9]+) ([A-Z]+) (.*)$" _ "${check}")
    set(variable NESTLING_ASSET_${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
    if(NOT "${${variable}}" STREQUAL "${CMAKE_MATCH_3}")
        list(APPEND failures "${variable} is \"${${variable}}\", expected \"${CMAKE_MATCH_3}\"")
    endif()
endforeach()

list(LENGTH failures failed)
if(failed GREATER 0)
    list(JOIN failures "\n  " shown)
    message(FATAL_ERROR "catalogue reader: ${failed} failed:\n  ${shown}")
endif()
message(STATUS "catalogue reader: every case read as expected")
