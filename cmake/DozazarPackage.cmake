# The Debian package of the suite (cpack -G DEB in the build tree): everything the install
# rules install, under /usr, depending on the Debian packages its binaries link.
set(DOZ_MAINTAINER "Dozazar Software <software@dozazar.example>")

# What every Debian package carries in its documentation folder. The package is native (its
# version has no Debian revision), so its changelog is changelog.gz.
set(doz_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/dozazar)
string(TIMESTAMP DOZ_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(DOZ_GZIP gzip)
if(DOZ_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
      COMMAND ${DOZ_GZIP} -9nc ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
      DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
      COMMENT "Compressing the package changelog")
  add_custom_target(doz_package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doz_doc_dir})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doz_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dozazar)
set(CPACK_PACKAGE_VENDOR Dozazar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DOZ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tools for the Dozazar data-acquisition cards")
set(CPACK_PACKAGE_DESCRIPTION "Revorur manages the Dozazar data-acquisition cards of a machine: device,
task and software managers, live test panels and the calibration of the
E400 cards. Ruzidavidez writes C code for the card driver library with a
wizard; ruzidavidez-gen is its command-line generator. DEDOzovaz finds the
cards on the PCI bus (libdedozovaz and dedozovaz-scan).
.
The package also holds the task engine, task wizard, alias and E400 driver
libraries with their C headers, pkg-config and CMake package files, and a
simulated demo machine, so the tools run on a computer without cards.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DOZ_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found in the binaries: the SVG reader of the window icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Web pages and folders open with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries are public (<libdir>): the dynamic linker's cache is refreshed by the trigger.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/compress-man-pages.cmake)
include(CPack)
