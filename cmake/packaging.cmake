# The Debian package: `cpack -G DEB` in a build folder packs what the install
# rules install, under /usr, with its dependencies worked out from the
# programs' shared libraries (dpkg-shlibdeps). Debian keeps games in
# /usr/games, so a build for the package is configured with
# -DCMAKE_INSTALL_BINDIR=games. scripts/package does that, builds with
# Debian's hardening flags and checks the package with lintian.

set(CPACK_PACKAGE_NAME velmoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmoran developers")
set(CPACK_PACKAGE_CONTACT "Velmoran maintainers <maintainers@users.noreply.c-seed-1329f593.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/velmoran/velmoran")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-handed double-deck partnership pinochle")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmoran plays pinochle in its double-deck partnership form, 80 cards\n"
  "without nines, against three computer players: you sit South with North\n"
  "as your partner. Bidding, trump, the four-card exchange, meld and twenty\n"
  "tricks, with the rules, the meld values and the computer personalities\n"
  "as options of each player's profile.\n"
  "\n"
  "The package also holds velmoran-sim, which plays the game's core from the\n"
  "command line without a window, and velmoran-serve, the game's telnet line\n"
  "server without a window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The table and dialogs are laid out for the URW fonts (Nimbus Sans and
# Serif); no library dependency brings them.
if(VELMORAN_WITH_QT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
endif()

include(CPack)
