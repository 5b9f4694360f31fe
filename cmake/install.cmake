# Installing the game like any desktop program: `cmake --install BUILD --prefix PREFIX` puts the
# program in PREFIX/bin, its baked assets (with the font) in PREFIX/share/nestling/assets,
# where the program looks when it is not in a build tree (the paths are fixed: the program
# finds its assets relative to itself), and the desktop entry, the icons and the AppStream
# metainfo where desktops look for them. `cpack -G DEB` in a build tree makes a Debian package.
set(NESTLING_APP_ID games.nestling.Nestling)
set(nestling_data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS nestling RUNTIME DESTINATION bin)
install(DIRECTORY ${NESTLING_ASSETS_DIR}/ DESTINATION share/nestling/assets)
install(FILES ${nestling_data}/${NESTLING_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${nestling_data}/${NESTLING_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${nestling_data}/nestling.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${NESTLING_APP_ID}.svg)

# The icon theme's usual fixed sizes, baked from the one drawing.
set(nestling_icons "")
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${NESTLING_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${NESTLING_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${nestling_data}/nestling.svg
    DEPENDS ${nestling_data}/nestling.svg COMMENT "Baking the ${size} px icon" VERBATIM)
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND nestling_icons ${png})
endforeach()
add_custom_target(nestling_icons ALL DEPENDS ${nestling_icons})

# The Debian package: run-time libraries from Debian only; the font travels in the assets.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nestling)
set(CPACK_PACKAGE_VENDOR "The Nestling team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Look after a mother-to-be and her newborn baby")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Nestling team")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsqlite3-0, libstdc++6, libc6")
include(CPack)

# The checks: the desktop files pass Debian's validators, and an installed tree and the package
# hold what the entry and the metainfo promise, with a program that runs from there.
find_program(NESTLING_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(NESTLING_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME Install.DesktopEntryIsValid
         COMMAND ${NESTLING_DESKTOP_FILE_VALIDATE} ${nestling_data}/${NESTLING_APP_ID}.desktop)
add_test(NAME Install.MetainfoIsValid
         COMMAND ${NESTLING_APPSTREAMCLI} validate --no-net
                 ${nestling_data}/${NESTLING_APP_ID}.metainfo.xml)
add_test(NAME Install.InstalledGameRunsAndThePackageHoldsIt
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test ${PROJECT_BINARY_DIR}
                 ${NESTLING_APP_ID})
