# Turns one scdoc page into troff: cmake -DSCDOC=... -DINPUT=page.1.scd -DOUTPUT=page.1
# -DVERSION=... -P scdoc.cmake. @PROJECT_VERSION@ in the page becomes the suite's version; a
# page scdoc refuses fails the build and leaves no output behind.
set(PROJECT_VERSION ${VERSION})
configure_file(${INPUT} ${OUTPUT}.scd @ONLY)
execute_process(COMMAND ${SCDOC}
                INPUT_FILE ${OUTPUT}.scd
                OUTPUT_FILE ${OUTPUT}.tmp
                RESULT_VARIABLE result
                ERROR_VARIABLE problem)
file(REMOVE ${OUTPUT}.scd)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "scdoc refused ${INPUT}: ${problem}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
