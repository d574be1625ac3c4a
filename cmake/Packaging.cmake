# The Debian package (scripts/package): what `cmake --install` lays out, under /usr, with the
# shared libraries the programs really link found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR ZEMTRA)
set(CPACK_PACKAGE_CONTACT "ZEMTRA <support@zemtra.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "record and map RF field-strength surveys")
# One string: CMake would join several with semicolons.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ORVANE talks to a survey controller (GPS receiver, four RF power channels, accessory\n"
       "port) on a serial port, records survey records by time or distance, shows them in a\n"
       "listing, a coloured map and a histogram, saves them as data files and prints them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zemtra.example/orvane)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins and a font come with Qt's runtime on a desktop; a bare system
# needs them named.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
