# CPack pre-build script: Debian ships manual pages compressed (gzip -9n, no time stamp), while
# `cmake --install` leaves them as the build wrote them. Runs on CPack's staging folder.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot compress the manual page ${page}")
    endif()
  endif()
endforeach()
