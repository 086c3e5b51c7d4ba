# Reruns a data-file generator into the build tree and fails unless its output
# is byte-identical to the committed data file, or, given a DOCUMENT instead,
# unless the document holds the output word for word (a table of a document).
#   cmake -DGENERATOR=<program> [-DARGUMENTS=<argument;...>] -DOUTPUT=<file>
#         -DCOMMITTED=<file> | -DDOCUMENT=<file>  -P check_generated.cmake
# The generator runs as `<program> <arguments...> <output>`.
foreach(required IN ITEMS GENERATOR OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_generated.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT DEFINED COMMITTED AND NOT DEFINED DOCUMENT)
  message(FATAL_ERROR "check_generated.cmake needs -DCOMMITTED=... or -DDOCUMENT=...")
endif()

# A file left by an earlier run must not pass for this run's output.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${ARGUMENTS} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${ARGUMENTS} failed with status ${status}")
endif()
if(DEFINED DOCUMENT)
  file(READ ${OUTPUT} passage)
  file(READ ${DOCUMENT} document)
  string(FIND "${document}" "${passage}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT} does not hold what ${GENERATOR} ${ARGUMENTS} writes now "
                        "(${OUTPUT}); put it in the document in place of the old one")
  endif()
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from what ${GENERATOR} writes now (${OUTPUT}); "
                      "build the regenerate-data target, review the change and commit it")
endif()
