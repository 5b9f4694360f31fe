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
    "line early narrator \"Hi\"" "line comes after the languages entry"
    "languages en es" ""
    "voice narrator en festival cmu_us_slt_arctic_hts 0.85 2" ""
    "voice narrator es espeak-ng es+f4 140 70" ""
    "# a comment, then a blank line" ""
    "" ""
    "picture crib/On twemoji:1f476 128" ""
    "   picture ui/Face art:face.svg 320x256   " ""
    "picture emoji/teddy openmoji:1F9F8 64" ""
    "picture line/teddy openmoji-line:1F9F8 64\r" ""
    "sound sounds/pop synth pop" ""
    "sound sounds/click2 synth click variant=2 pitch=1.5" ""
    "line voice/boy narrator \"It's a baby boy!\"" ""
    "    es \"¡Es un niño!\"" ""
    "text \"Tap to play!|Now\"" ""
    "    es \"¡Toca para jugar!\"" ""
    "pictur a twemoji:1f476 10" "unknown entry 'pictur'"
    "picture" "picture needs a resource path and a source"
    "picture x twemoji:1f476" "picture needs: picture PATH SOURCE SIZE"
    "picture ../up twemoji:1f476 10" "bad resource path '../up'"
    "picture a//b twemoji:1f476 10" "bad resource path 'a//b'"
    "picture a/b/ twemoji:1f476 10" "bad resource path 'a/b/'"
    "picture a\\b twemoji:1f476 10" "semicolons and backslashes are not allowed"
    "picture crib/ON twemoji:1f476 10" "'crib/ON' clashes with 'crib/On' on line 7"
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
    "sound s voice en 145 70 \"Hi\"" "unknown sound source 'voice'"
    "sound s tone pop" "unknown sound source 'tone'"
    "sound s synth pop<semicolon> rm" "semicolons and backslashes are not allowed"
    "sound sounds/pop synth pop" "'sounds/pop' clashes with 'sounds/pop' on line 11"
    "\"only a text\"" "a line starts with an entry"
    "languages fr" "a second languages entry"
    "voice mom en festival slt 3 0" "bad speed '3'"
    "voice mom en festival slt 1 13" "bad pitch '13'"
    "voice mom en espeak-ng en+f2 20 50" "bad speed '20'"
    "voice mom en espeak-ng en+f2 140 100" "bad pitch '100'"
    "voice mom en say en+f2 140 50" "unknown voice engine 'say'"
    "voice mom fr espeak-ng fr 140 50" "language 'fr' is not in the languages entry above"
    "voice narrator en espeak-ng en 140 50" "speaker 'narrator' has a voice for 'en' already"
    "voice mom en espeak-ng en" "voice needs"
    "voice mom en espeak-ng en+f2 135 55" ""
    "line s narrator" "line needs"
    "line s nobody \"Hi\"" "unknown speaker 'nobody'"
    "line s narrator \" \"" "the text is empty"
    "    es \"Hola\"" "a translation follows a line or text entry"
    "line voice/ok narrator \"Okay\"" ""
    "    fr \"D'accord\"" "language 'fr' is not in the languages entry"
    "    en \"Okay\"" "the 'en' words are on the entry's own line"
    "    es \"Vale\"" ""
    "    es \"Bueno\"" "a second 'es' translation"
    "text \"Tap to play!|Now\"" "\"Tap to play!|Now\" is catalogued already (cases.txt:15)"
    "text" "text needs"
    "line voice/bare mom \"Bare\"" ""
    "text \"Only English\"" ""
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
    es "Pop"
]])
list(APPEND expected
     "catalogue/part.txt:3: 'CRIB/on' clashes with 'crib/On' on cases.txt line 7"
     "catalogue/part.txt:4: 'part/face' clashes with 'part/face' on line 2"
     "catalogue/part.txt:5: unknown sound source 'tone'"
     "catalogue/part.txt:6: a translation follows a line or text entry"
     "nowhere.txt: no such file"
     "cases.txt:50: speaker 'mom' has no voice for 'es'")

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
    "0 PATH crib/On" "0 TYPE picture" "0 SOURCE twemoji" "0 WIDTH 128" "0 HEIGHT 128" "0 LINE 7"
    "0 FILE ${WORK}/assets/node_modules/@twemoji/svg/1f476.svg"
    "1 PATH ui/Face" "1 SOURCE art" "1 WIDTH 320" "1 HEIGHT 256"
    "1 FILE ${WORK}/assets/art/face.svg" "1 TEXT picture ui/Face art:face.svg 320x256"
    "2 FILE ${WORK}/assets/node_modules/openmoji/color/svg/1F9F8.svg"
    "3 FILE ${WORK}/assets/node_modules/openmoji/black/svg/1F9F8.svg"
    "4 TYPE sound" "4 SOURCE synth" "4 RECIPE pop" "4 PARAMS "
    "5 RECIPE click" "5 PARAMS variant=2 pitch=1.5"
    "6 TYPE sound" "6 SOURCE line" "6 SPEAKER narrator" "6 LANGUAGES en<semicolon>es"
    "6 WORDS_en It's a baby boy!" "6 WORDS_es ¡Es un niño!"
    "7 PATH voice/ok" "7 LANGUAGES en<semicolon>es" "7 WORDS_es Vale"
    "8 SPEAKER mom" "8 LANGUAGES en"
    "0 WHERE cases.txt" "9 PATH part/face" "9 LINE 2" "9 WHERE catalogue/part.txt"
)
if(NOT NESTLING_ASSET_COUNT EQUAL 10)
    list(APPEND failures "expected 10 good lines, read ${NESTLING_ASSET_COUNT}")
endif()
if(NOT NESTLING_TEXT_COUNT EQUAL 2)
    list(APPEND failures "expected 2 texts, read ${NESTLING_TEXT_COUNT}")
endif()
list(APPEND good "T0 LANGUAGES en<semicolon>es" "T0 WORDS_en Tap to play!|Now"
     "T0 WORDS_es ¡Toca para jugar!" "T0 WHERE cases.txt" "T0 LINE 15" "T1 LANGUAGES en")
set(want_missing "cases.txt:62: 'voice/bare' has no es"
                 "cases.txt:63: \"Only English\" has no es")
if(NOT NESTLING_CATALOGUE_MISSING STREQUAL want_missing)
    list(APPEND failures "missing languages: \"${NESTLING_CATALOGUE_MISSING}\"")
endif()
if(NOT NESTLING_LANGUAGES STREQUAL "en;es" OR NOT NESTLING_SPEAKERS STREQUAL "narrator;mom"
   OR NOT NESTLING_VOICE_narrator_en STREQUAL "festival;cmu_us_slt_arctic_hts;0.85;2")
    list(APPEND failures "languages '${NESTLING_LANGUAGES}', speakers '${NESTLING_SPEAKERS}', "
         "narrator's English voice '${NESTLING_VOICE_narrator_en}'")
endif()
foreach(check IN LISTS good)
    string(REPLACE "<semicolon>" ";" check "${check}")
    string(REGEX MATCH "^(T?)([0-9]+) ([A-Za-z_]+) (.*)$" _ "${check}")
    set(variable NESTLING_ASSET_${CMAKE_MATCH_2}_${CMAKE_MATCH_3})
    if(CMAKE_MATCH_1 STREQUAL "T")
        set(variable NESTLING_TEXT_${CMAKE_MATCH_2}_${CMAKE_MATCH_3})
    endif()
    if(NOT "${${variable}}" STREQUAL "${CMAKE_MATCH_4}")
        list(APPEND failures "${variable} is \"${${variable}}\", expected \"${CMAKE_MATCH_3}\"")
    endif()
endforeach()

list(LENGTH failures failed)
if(failed GREATER 0)
    list(JOIN failures "\n  " shown)
    message(FATAL_ERROR "catalogue reader: ${failed} failed:\n  ${shown}")
endif()
message(STATUS "catalogue reader: every case read as expected")
