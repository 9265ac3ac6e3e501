# What `cmake --install` puts beside the programs, and the Debian package CPack
# builds from it (`cpack -G DEB` in the build folder).
install(FILES ${PROJECT_SOURCE_DIR}/data/quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quorvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.quorvane.quorvane.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/ATTRIBUTION DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <dev@quorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IP configuration, address locator, trace, ping and a world map")
set(CPACK_PACKAGE_DESCRIPTION
  "A small network utility: the machine's full IP configuration, an address-to-country\nlocator (also on the command line as quorvane-locate), trace and ping with their\noutput shown as it arrives, and a latitude and longitude on a world map.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# What the console tools drive and the fonts the controls draw with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "iputils-ping, traceroute, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvane.org/")
include(CPack)
