# The Debian package: cpack -G DEB --config <build>/CPackConfig.cmake
# It installs to the configured prefix (configure with -DCMAKE_INSTALL_PREFIX=/usr
# for a distribution package), because tarvik runs its helper from the path
# compiled in.
set(OSTREL_PACKAGE_CONTACT "Ostrel maintainers <maintainers@users.noreply.c-seed-3a8ae26c.example>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VENDOR Ostrel)
set(CPACK_PACKAGE_CONTACT "${OSTREL_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "site filter and folder lock for the desktop")
set(CPACK_PACKAGE_DESCRIPTION "tarvik keeps a deny list of host names in the system's hosts file, each
mapped to 127.0.0.1; it writes the file through a small helper started with
pkexec. selmor hides a folder's content from Windows' file manager (also on
a Samba share) behind a password; it is not encryption.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; these are what the programs start or load
# at run time: pkexec for the hosts helper, Qt's platform plugins for any window,
# and the metric twin of the font the windows' layouts name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "pkexec, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito")
include(CPack)
