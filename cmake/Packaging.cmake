# What `cmake --install` puts where, by the desktop conventions, and the
# Debian package CPack makes of it.
include(GNUInstallDirs)

install(TARGETS tessavox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(TESSAVOX_ICON_DIR ${PROJECT_SOURCE_DIR}/src/ui/resources/icons)
foreach(size 16 32 48 64 128 256)
    install(FILES ${TESSAVOX_ICON_DIR}/tessavox-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tessavox.png)
endforeach()
install(FILES ${TESSAVOX_ICON_DIR}/tessavox.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/tessavox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/tessavox.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program finds its shipped texts at ../share/tessavox beside its bin folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/readme.txt ${PROJECT_SOURCE_DIR}/data/FAQS.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessavox)

# A build-tree program is its own program folder: give it the texts there.
configure_file(${PROJECT_SOURCE_DIR}/data/readme.txt ${PROJECT_BINARY_DIR}/readme.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/FAQS.txt ${PROJECT_BINARY_DIR}/FAQS.txt COPYONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessavox)
set(CPACK_PACKAGE_VENDOR "Tessavox")
set(CPACK_PACKAGE_CONTACT "Tessavox maintainers <tessavox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "key binding editor for Unreal Tournament (1999)")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessavox edits the key bindings in the game's User.ini: voice messages of the player's voice pack, text messages, summon commands and the admin login of a game server.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime packages of the libraries the program links, as dpkg-shlibdeps
# finds them (Qt 6 Widgets and PrintSupport, libsodium and what they need).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
