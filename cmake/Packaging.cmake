# The Debian package: cpack -G DEB --config <build>/CPackConfig.cmake
# It installs to /usr whatever prefix the build was configured with: a package
# never owns files in /usr/local, and every path the programs use is relative
# to their installed place or fixed (the polkit action's folder).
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The linked libraries come from dpkg-shlibdeps; these are what the programs start
# or load at run time: pkexec for the hosts helper, Qt's platform plugins for any window,
# and the metric twin of the font the windows' layouts name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "pkexec, qt6-qpa-plugins")
# Libraries loaded when first needed rather than linked: their packages, as the
# system that builds names them.
get_property(loaded_libraries GLOBAL PROPERTY OSTREL_LOADED_LIBRARIES)
find_program(DPKG_QUERY dpkg-query)
foreach(library IN LISTS loaded_libraries)
  if(NOT DPKG_QUERY)
    break()
  endif()
  file(REAL_PATH ${library} library_file)
  execute_process(COMMAND ${DPKG_QUERY} --search ${library_file} OUTPUT_VARIABLE owner RESULT_VARIABLE searched)
  if(searched EQUAL 0 AND owner MATCHES "^([^:,]+)")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito")

# The licence and the history, where Debian looks for them: copyright in the
# machine-readable format (the licence's terms from LICENSE, each line indented,
# a blank one as " ."), changelog.gz compressed as Debian ships it.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(FIND "${licence}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${licence}" ${terms_start} -1 licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " OSTREL_LICENSE_TEXT " ${licence}")
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${doc_dir}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${doc_dir}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${doc_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ostrel
        COMPONENT docs)
include(CPack)
