# vlekit_program(<name> MAIN <main.cpp> LIBS <entry library> ...)
# A program of the kit: a one-line main() over an entry-point library, so that
# tests and fuzzers can run the same entry point in-process. Programs land in
# <build>/bin and install to bin/.
function(vlekit_program name)
  cmake_parse_arguments(PROGRAM "" "MAIN" "LIBS" ${ARGN})
  add_executable(${name} ${PROGRAM_MAIN})
  target_link_libraries(${name} PRIVATE ${PROGRAM_LIBS})
  if(VLEKIT_STATIC)
    target_link_options(${name} PRIVATE -static)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY VLEKIT_PROGRAMS ${name})
endfunction()
