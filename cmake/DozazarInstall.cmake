# Install layout of the suite (GNUInstallDirs) and the helpers each folder's install rules use.
#
#   <prefix>/bin/                 the programs
#   <prefix>/<libdir>/            the maker libraries, their pkg-config and CMake package files
#   <prefix>/include/             the C interface headers
#   <prefix>/share/dozazar/       what the programs read: Content/, codegen/, profiles/
#
# Programs find the libraries and data relative to themselves ($ORIGIN run path, and the
# lookups of common/platform/install_layout.h), so an install under any prefix runs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DOZ_INSTALL_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/dozazar)

# The three folders relative to the prefix, for the run-time lookups.
file(RELATIVE_PATH DOZ_INSTALL_BINDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_BINDIR})
file(RELATIVE_PATH DOZ_INSTALL_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH DOZ_INSTALL_DATADIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_DATADIR}/dozazar)
file(RELATIVE_PATH doz_programs_to_libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})

# doz_install_programs(TARGET...): programs into bin/, finding the suite's libraries from there.
function(doz_install_programs)
  set_target_properties(${ARGN} PROPERTIES INSTALL_RPATH "$ORIGIN/${doz_programs_to_libraries}")
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# doz_install_library(TARGET HEADER file [PACKAGE name DESCRIPTION text])
# A shared library with its C interface header. With PACKAGE it also gets a pkg-config file
# named after the library and a CMake package NAME (find_package(NAME), target NAME::TARGET),
# both relocatable.
function(doz_install_library target)
  cmake_parse_arguments(L "" "HEADER;PACKAGE;DESCRIPTION" "" ${ARGN})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(FILES ${L_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  if(NOT L_PACKAGE)
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
  endif()

  install(TARGETS ${target} EXPORT ${L_PACKAGE}Targets
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
      INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${L_PACKAGE})
  set(staging ${CMAKE_CURRENT_BINARY_DIR}/package)
  install(EXPORT ${L_PACKAGE}Targets NAMESPACE ${L_PACKAGE}:: DESTINATION ${package_dir})
  set(DOZ_PACKAGE ${L_PACKAGE})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/templates/PackageConfig.cmake.in
      ${staging}/${L_PACKAGE}Config.cmake INSTALL_DESTINATION ${package_dir})
  write_basic_package_version_file(${staging}/${L_PACKAGE}ConfigVersion.cmake
      VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${staging}/${L_PACKAGE}Config.cmake ${staging}/${L_PACKAGE}ConfigVersion.cmake
      DESTINATION ${package_dir})

  # The .pc file names its prefix relative to itself (${pcfiledir}).
  set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  file(RELATIVE_PATH PC_PREFIX_FROM_PCFILEDIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_PCFILEDIR "${PC_PREFIX_FROM_PCFILEDIR}")
  set(PC_NAME ${L_PACKAGE})
  set(PC_DESCRIPTION ${L_DESCRIPTION})
  set(PC_LIBRARY ${target})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/templates/library.pc.in ${staging}/${target}.pc @ONLY)
  install(FILES ${staging}/${target}.pc DESTINATION ${pc_dir})
endfunction()

# doz_install_data(FOLDER DESTINATION_SUBFOLDER [args of install(DIRECTORY)...]): a folder of
# the source tree into share/dozazar/.
function(doz_install_data folder subfolder)
  install(DIRECTORY ${folder}/ DESTINATION ${DOZ_INSTALL_DATA_DESTINATION}/${subfolder} ${ARGN})
endfunction()
