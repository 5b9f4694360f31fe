# Every voice line and every text of the real catalogue is in every language: names each entry
# that lacks one, with its file, its line and the languages it lacks. Script mode:
#   cmake -DNESTLING_SOURCE=<repo> -P catalogue_languages_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${NESTLING_SOURCE}/cmake/catalogue.cmake)

nestling_catalogue_files("${NESTLING_SOURCE}/assets" files)
nestling_read_catalogue("${NESTLING_SOURCE}/assets" ${files})
if(NOT NESTLING_CATALOGUE_ERRORS STREQUAL "")
    list(JOIN NESTLING_CATALOGUE_ERRORS "\n  " shown)
    message(FATAL_ERROR "the catalogue has errors:\n  ${shown}")
endif()
list(LENGTH NESTLING_CATALOGUE_MISSING missing)
if(missing GREATER 0)
    list(JOIN NESTLING_CATALOGUE_MISSING "\n  " shown)
    message(FATAL_ERROR "${missing} voice lines or texts lack a language "
                        "(languages: ${NESTLING_LANGUAGES}):\n  ${shown}")
endif()
message(STATUS "every voice line and text is in ${NESTLING_LANGUAGES}")
