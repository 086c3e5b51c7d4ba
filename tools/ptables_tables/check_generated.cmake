# Reruns a generator into the build tree and fails unless its output is
# byte-identical to the committed data file.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<file> -DOUTPUT=<file> -P check_generated.cmake
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from what ${GENERATOR} writes now; "
                      "build the regenerate-data target and commit the result")
endif()
