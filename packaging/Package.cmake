# What a desktop installs besides the program and its icons (ui/CMakeLists.txt): the desktop
# entry, the AppStream metadata, the manual pages and the package's documents; and the
# Debian package made from all of it: `cmake --build --preset release --target deb` (or
# `cpack -G DEB` in the build folder once the program is built).
include(GNUInstallDirs)
set(tq4_packaging ${CMAKE_CURRENT_LIST_DIR})

# Files made when installing, so that installing needs nothing built but the program.
# The desktop entry names the program by its full path, so that starting it from the menu
# does not depend on the session's PATH (root's, for one, leaves out /usr/games); the
# prefix is the install's own (cmake --install --prefix, or the package's /usr). Debian wants
# manual pages and changelogs compressed with gzip -9, without a time stamp.
set(tq4_made ${CMAKE_CURRENT_BINARY_DIR}/packaging)
# The manual page is English; the other languages' pages are tarvoquinzo4.<language>.6.
set(tq4_manual_languages it de fr es)
list(TRANSFORM tq4_manual_languages PREPEND tarvoquinzo4. OUTPUT_VARIABLE tq4_manual_pages)
list(TRANSFORM tq4_manual_pages APPEND .6)
install(CODE "
  set(TQ4_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TQ4_INSTALL_GAMESDIR}/tarvoquinzo4\")
  configure_file(\"${tq4_packaging}/${TQ4_APP_ID}.desktop.in\"
                 \"${tq4_made}/${TQ4_APP_ID}.desktop\" @ONLY)
  foreach(doc tarvoquinzo4.6 ${tq4_manual_pages} changelog)
    execute_process(COMMAND gzip -9nc \"${tq4_packaging}/\${doc}\"
                    OUTPUT_FILE \"${tq4_made}/\${doc}.gz\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")
install(FILES ${tq4_made}/${TQ4_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tq4_packaging}/${TQ4_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page in English, and each other language's under man/<language>/.
install(FILES ${tq4_made}/tarvoquinzo4.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(language IN LISTS tq4_manual_languages)
  install(FILES ${tq4_made}/tarvoquinzo4.${language}.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6 RENAME tarvoquinzo4.6.gz)
endforeach()
install(FILES ${tq4_packaging}/copyright ${tq4_made}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvoquinzo4)

set(TQ4_PACKAGE_MAINTAINER "Tarvo Quinzo 4 developers <tarvoquinzo4@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvoquinzo4)
set(CPACK_PACKAGE_VENDOR "The Tarvo Quinzo 4 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/tarvoquinzo4/TarvoQuinzo4)
# Installed with DESTDIR under the real prefix, so that the install code above sees /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TQ4_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds: Qt's platform plugins (X11), Qt's own texts in the
# languages other than English (the standard buttons' "Sì" and "No", "Ja" and "Nein") and the sound library are loaded at run time, so no
# library names them; the sounds reach a desktop's sound server (PulseAudio or PipeWire)
# through the library's PulseAudio driver, ALSA without it; --tls checks certificates
# against the system's authorities; qtkeychain reaches the desktop's keyring through
# libsecret, which it loads at run time, and a keyring (GNOME Keyring, KWallet) keeps the
# accounts' passwords.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libcanberra0, libsecret-1-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, libcanberra-pulse, gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-in-a-row game on a 10 x 10 board, at one PC or over IRC")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Tarvo Quinzo 4 is a four-in-a-row game: drop red and yellow tokens into the
columns of a board of 10 columns by 10 rows; the first side to line up four
of its tokens across, down or along a diagonal wins. Play against the
computer, with two people at one PC, or with two people on different
machines over any IRC network, with a lobby to chat in, challenges and
spectators. The interface is in Italian, English, German, French and
Spanish.

Quattro in fila su una griglia di 10 colonne per 10 righe: vince chi per primo
allinea quattro dei suoi gettoni in orizzontale, in verticale o in
diagonale. Si gioca contro il computer, in due sullo stesso PC, oppure in
due su computer diversi attraverso una qualsiasi rete IRC, con una lobby in
cui chiacchierare, le sfide e gli spettatori. L'interfaccia è in italiano,
inglese, tedesco, francese e spagnolo.]=])
# Packing needs only the program, not the tests and benchmarks that the release build also
# holds: the target deb builds the program and packs, and neither cpack nor the install target
# builds everything first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
add_custom_target(deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_dependencies(deb tarvoquinzo4)
