# Run by cpack once it has installed the kit into its staging tree and before
# it packs the Debian package (CPACK_PRE_BUILD_SCRIPTS): adds the files that
# belong to the package alone, so that `cmake --install` leaves them out.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                WORLD_READ WORLD_EXECUTE)

# The changelog, signed by the maintainer. Source and package are made
# together (a native package), so Debian names it changelog.gz; gzip -n
# leaves out the name and time that would make two packages differ.
file(READ "${CPACK_VLEKIT_DEBIAN_DIR}/changelog" changelog)
if(NOT changelog MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\)"
   OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog begins with version \"${CMAKE_MATCH_1}\", "
                      "the package is version ${CPACK_PACKAGE_VERSION}: add its entry")
endif()
string(REPLACE "@VLEKIT_PACKAGE_MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}"
       changelog "${changelog}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(WRITE "${doc}/changelog" "${changelog}")
execute_process(COMMAND "${CPACK_VLEKIT_GZIP}" -9 -n -f "${doc}/changelog"
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/changelog.gz" PERMISSIONS ${file_mode})

# The lintian overrides, each with its reason: of the statically linked
# programs, and of libvlekit's runtime and development files in the one
# package. Programs linked dynamically need none.
set(override_files)
if(CPACK_VLEKIT_STATIC)
  list(APPEND override_files "${CPACK_VLEKIT_DEBIAN_DIR}/lintian-overrides")
endif()
if(CPACK_VLEKIT_LIBRARY)
  list(APPEND override_files "${CPACK_VLEKIT_DEBIAN_DIR}/lintian-overrides-library")
endif()
if(NOT override_files)
  return()
endif()
set(overrides "${root}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(CHMOD "${root}/share/lintian" "${overrides}" PERMISSIONS ${folder_mode})
set(text "")
foreach(file IN LISTS override_files)
  file(READ "${file}" part)
  string(APPEND text "${part}")
endforeach()
file(WRITE "${overrides}/${CPACK_PACKAGE_NAME}" "${text}")
file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS ${file_mode})
