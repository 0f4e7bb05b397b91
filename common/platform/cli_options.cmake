# doz_cli_options: --help, --version and usage errors, answered alike by every command-line tool.
# No dependency, so a tool of any folder links it; a folder configured without common/platform
# (the DEDOzovaz cross-compile) includes this file itself. The version comes from project().
include_guard(GLOBAL)
add_library(doz_cli_options STATIC ${CMAKE_CURRENT_LIST_DIR}/cli_options.cpp)
target_include_directories(doz_cli_options PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(doz_cli_options PRIVATE DOZ_PROJECT_VERSION="${PROJECT_VERSION}")
