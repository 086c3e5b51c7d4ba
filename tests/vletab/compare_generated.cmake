# Reruns a grid generator into the build tree and fails unless its output is
# byte-identical to the committed data file.
#   cmake -DGENERATOR=<exe> -DEDITION=<name> -DCOMMITTED=<file> -DOUTPUT=<file> -P compare_generated.cmake
execute_process(COMMAND ${GENERATOR} ${EDITION} ${OUTPUT} RESULT_VARIABLE status
                OUTPUT_VARIABLE report)
message("${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${EDITION} failed with status ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from the generator's output ${OUTPUT}; "
                      "run the regenerate-data target and review the change")
endif()
