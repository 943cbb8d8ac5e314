# The Debian package, built by `cpack -G DEB` in the build folder: what
# `cmake --install` puts in place under /usr, with the machine-readable copyright and
# the changelog in usr/share/doc/tessary-kite, and the dependencies dpkg-shlibdeps
# finds plus the plan's font, read at run time. The console font's glyphs are built
# into the programs, so console-data is needed only to build them.

set(KITE_PACKAGE tessary-kite)
set(KITE_MAINTAINER "The Tessary Kite developers <developers@tessary-kite.example.org>")
set(KITE_DOC_DIR share/doc/${KITE_PACKAGE})

# The changelog, gzipped as Debian keeps it (-n: the same bytes from every build).
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/deb/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/deb
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/data/deb/changelog
    ${CMAKE_BINARY_DIR}/deb/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/deb/changelog VERBATIM)
add_custom_target(kite_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/deb/changelog.gz)
install(FILES data/deb/copyright THIRD-PARTY ${CMAKE_BINARY_DIR}/deb/changelog.gz
  DESTINATION ${KITE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KITE_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KITE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KITE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "spine, port, tail and bridle of a diamond-shaped kite from its width")
set(CPACK_PACKAGE_DESCRIPTION "\
Tessary Kite is a small program for people who build kites. Type the width
of a diamond-shaped Tessary kite (the length of its spar) and it works out
the two sections of the spine, the whole spine, the position and diameter of
the round port cut into the sail, the tail length and the bridle geometry,
and draws them on three screens, like a classic PC graphics program in a
modern window.
.
tessary-kite-plan draws the same kite at full size, as a tiled PDF to print
or a one-sheet SVG for a cutting machine; tessary-kite-frames writes the
program's screens as pictures for a scripted run of keys.")
include(CPack)
