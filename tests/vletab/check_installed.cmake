# Installs the build into a scratch prefix and checks that the CSV export is
# there and equal to the exported file.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installing into ${PREFIX} failed")
endif()
if(NOT EXISTS ${PREFIX}/${EXPECTED})
  message(FATAL_ERROR "${PREFIX}/${EXPECTED} was not installed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIX}/${EXPECTED} ${EXPORTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "installed ${EXPECTED} differs from ${EXPORTED}")
endif()
