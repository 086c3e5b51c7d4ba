# Reruns a generator of a passage of a document into the build tree and fails
# unless the document holds that passage word for word.
#   cmake -DGENERATOR=<program> [-DARGUMENTS=<argument;...>] -DOUTPUT=<file>
#         -DDOCUMENT=<file> -P check_generated_in_document.cmake
# The generator runs as `<program> <arguments...> <output>`.
foreach(required IN ITEMS GENERATOR OUTPUT DOCUMENT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check_generated_in_document.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${ARGUMENTS} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${ARGUMENTS} failed with status ${status}")
endif()
file(READ ${OUTPUT} passage)
file(READ ${DOCUMENT} document)
string(FIND "${document}" "${passage}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DOCUMENT} does not hold what ${GENERATOR} ${ARGUMENTS} writes now "
                      "(${OUTPUT}); put it in the document in place of the old one")
endif()
