# Cross compiling for Windows with Debian's MinGW-w64 (POSIX thread model).
# DOZ_MINGW_ARCH chooses the target: x86_64 (64-bit Windows, the default) or i686 (32-bit).
set(DOZ_MINGW_ARCH x86_64 CACHE STRING "Windows target of the MinGW-w64 build: x86_64 or i686")
if(NOT DOZ_MINGW_ARCH MATCHES "^(x86_64|i686)$")
  message(FATAL_ERROR "DOZ_MINGW_ARCH must be x86_64 or i686, not '${DOZ_MINGW_ARCH}'")
endif()
# The compiler checks configure projects of their own, which must see the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DOZ_MINGW_ARCH)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${DOZ_MINGW_ARCH})

set(MINGW_TRIPLET ${DOZ_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
