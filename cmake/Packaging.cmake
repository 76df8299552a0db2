# What `cmake --install` puts where, by the desktop conventions, and the
# Debian package CPack makes of it.
include(GNUInstallDirs)

install(TARGETS tessavox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry, the AppStream data and the icons are all named by the
# program's application id, as the desktop expects.
set(TESSAVOX_APP_ID org.tessavox.tessavox)
set(TESSAVOX_ICON_DIR ${PROJECT_SOURCE_DIR}/src/ui/resources/icons)
foreach(size 16 32 48 64 128 256)
    install(FILES ${TESSAVOX_ICON_DIR}/tessavox-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TESSAVOX_APP_ID}.png)
endforeach()
install(FILES ${TESSAVOX_ICON_DIR}/tessavox.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TESSAVOX_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TESSAVOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/data/${TESSAVOX_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${TESSAVOX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TESSAVOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, the copyright and the changelog, compressed as Debian
# wants them (gzip -9n: no name or time stamp inside).
set(TESSAVOX_PACKAGE_MAINTAINER "Tessavox developers <packaging@tessavox.org>"
    CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")
configure_file(${PROJECT_SOURCE_DIR}/packaging/tessavox.1 ${PROJECT_BINARY_DIR}/packaging/tessavox.1 @ONLY)
set(TESSAVOX_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${TESSAVOX_DEBIAN_CHANGELOG}
            "-DMAINTAINER=${TESSAVOX_PACKAGE_MAINTAINER}" -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(file packaging/tessavox.1 packaging/changelog)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${file}.gz
                       COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_BINARY_DIR}/${file} > ${PROJECT_BINARY_DIR}/${file}.gz
                       DEPENDS ${PROJECT_BINARY_DIR}/${file} VERBATIM)
endforeach()
add_custom_target(tessavox_package_docs ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/packaging/tessavox.1.gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tessavox.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessavox)

# The program finds its shipped texts at ../share/tessavox beside its bin folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/readme.txt ${PROJECT_SOURCE_DIR}/data/FAQS.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessavox)

# A build-tree program is its own program folder: give it the texts there.
configure_file(${PROJECT_SOURCE_DIR}/data/readme.txt ${PROJECT_BINARY_DIR}/readme.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/FAQS.txt ${PROJECT_BINARY_DIR}/FAQS.txt COPYONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessavox)
set(CPACK_PACKAGE_VENDOR "Tessavox")
set(CPACK_PACKAGE_CONTACT "${TESSAVOX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSAVOX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "key binding editor for Unreal Tournament (1999)")
# The extended description below the summary; its lines stay under 80
# characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tessavox edits the key bindings in the game's User.ini: voice messages of
the player's voice pack, text messages, summon commands and the admin login
of a game server. It backs the file up before the first change, keeps each
voice pack's bindings apart, prints a cheat sheet and can start the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The runtime packages of the libraries the program links, as dpkg-shlibdeps
# finds them (Qt 6 Widgets and PrintSupport, libsodium and what they need).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcups is loaded only when the player prints, so dpkg-shlibdeps does not
# see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2")
include(CPack)
