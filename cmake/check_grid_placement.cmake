# Checks that a program keeps its grid records in the section
# .vletab_grid, after the unwinding tables and in a segment of their own: a
# query then maps only the pages around the rows it reads.
# Used by the tests of the vletab programs and by the configure-time check of
# VLEKIT_GRID_PLACEMENT (vletab/CMakeLists.txt).
#   -DPROGRAM=<program file> -DREADELF=<readelf>
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${READELF} -SW ${PROGRAM} OUTPUT_VARIABLE sections
                RESULT_VARIABLE section_status)
execute_process(COMMAND ${READELF} -lW ${PROGRAM} OUTPUT_VARIABLE segments
                RESULT_VARIABLE segment_status)
if(NOT section_status EQUAL 0 OR NOT segment_status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()

set(order "")
string(REPLACE "\n" ";" lines "${sections}")
foreach(line IN LISTS lines)
  if(line MATCHES "\\] (\\.[a-z_.0-9]+) +[A-Z_]+ +[0-9a-f]+ ")
    list(APPEND order ${CMAKE_MATCH_1})
  endif()
endforeach()
foreach(section .vletab_grid .eh_frame .rodata)
  if(NOT section IN_LIST order)
    message(FATAL_ERROR "${PROGRAM}: no section ${section}")
  endif()
endforeach()
list(FIND order .vletab_grid grid_position)
list(FIND order .eh_frame unwind_position)
list(FIND order .rodata rodata_position)
if(NOT (rodata_position LESS unwind_position AND unwind_position LESS grid_position))
  message(FATAL_ERROR "${PROGRAM}: the grid is not placed after the unwinding tables: ${order}")
endif()

# "Section to Segment mapping": one line per segment, its sections.
string(REGEX REPLACE ".*Section to Segment mapping:" "" mapping "${segments}")
string(REPLACE "\n" ";" mapping_lines "${mapping}")
set(own_segment FALSE)
foreach(line IN LISTS mapping_lines)
  if(line MATCHES "^ +[0-9]+ +(.*[^ ]) *$")
    set(members ${CMAKE_MATCH_1})
    if(members STREQUAL ".vletab_grid")
      set(own_segment TRUE)
    elseif(members MATCHES "\\.vletab_grid")
      message(FATAL_ERROR "${PROGRAM}: the grid shares a segment: ${members}")
    endif()
  endif()
endforeach()
if(NOT own_segment)
  message(FATAL_ERROR "${PROGRAM}: the grid has no segment of its own")
endif()
