# Checks the manual pages against their programs: every option a program's --help shows is
# documented in its page, and groff formats each page without a warning.
#   cmake -DSOURCES=<man folder> -DPAGES=<built pages folder> -DGROFF=<groff or empty>
#         "-DPROGRAMS=name=path;..." -P check_pages.cmake
set(failures "")
foreach(entry IN LISTS PROGRAMS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 program)
  file(READ ${SOURCES}/${name}.1.scd page)

  execute_process(COMMAND ${program} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    string(APPEND failures "${name} --help exits with ${code}\n")
  endif()
  # Brackets and bars out first: a bracket in a CMake list keeps it from splitting.
  string(REGEX REPLACE "[][|\n]" " " help " ${help}")
  string(REGEX MATCHALL " --?[a-z][a-z-]*" options "${help}")
  list(REMOVE_DUPLICATES options)
  foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    string(FIND "${page}" "*${option}*" at)
    if(at EQUAL -1)
      string(APPEND failures "${name}(1) does not document ${option}\n")
    endif()
  endforeach()

  if(GROFF)
    execute_process(COMMAND ${GROFF} -man -ww -z ${PAGES}/${name}.1
                    ERROR_VARIABLE warnings RESULT_VARIABLE code)
    if(NOT code EQUAL 0 OR NOT warnings STREQUAL "")
      string(APPEND failures "groff warns about ${name}(1): ${warnings}\n")
    endif()
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
