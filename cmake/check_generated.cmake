# Reruns a data-file generator into the build tree and fails unless its output
# is byte-identical to the committed data file.
#   cmake -DGENERATOR=<program> [-DARGUMENTS=<argument;...>] -DOUTPUT=<file>
#         -DCOMMITTED=<file> -P check_generated.cmake
# The generator runs as `<program> <arguments...> <output>`.
foreach(required IN ITEMS GENERATOR OUTPUT COMMITTED)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_generated.cmake needs -D${required}=...")
  endif()
endforeach()

# A file left by an earlier run must not pass for this run's output.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${ARGUMENTS} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${ARGUMENTS} failed with status ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from what ${GENERATOR} writes now (${OUTPUT}); "
                      "build the regenerate-data target, review the change and commit it")
endif()
