# Run by cpack once it has made the Debian package (CPACK_POST_BUILD_SCRIPTS):
# CPack writes no Built-Using field, and for a shared library (libvlekit)
# writes maintainer scripts that call ldconfig, which the package's ldconfig
# trigger makes needless. So the package is unpacked, the field added to its
# control file, the scripts removed, and the package built again by dpkg-deb,
# which keeps it reproducible (SOURCE_DATE_EPOCH sets its times). CPack leaves
# its package uncompressed (CPACK_DEBIAN_COMPRESSION_TYPE none): dpkg-deb
# compresses it here, once, with gzip's default level; level 9 makes a package
# 0.5 % smaller in five times the time.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND "${CPACK_VLEKIT_DPKG_DEB}" --raw-extract "${package}" "${tree}"
                  COMMAND_ERROR_IS_FATAL ANY)
  # CPack ends the control file with an empty line, which would start a
  # second paragraph: the field goes before it.
  if(CPACK_VLEKIT_BUILT_USING)
    file(READ "${tree}/DEBIAN/control" control)
    string(STRIP "${control}" control)
    file(WRITE "${tree}/DEBIAN/control" "${control}\nBuilt-Using: ${CPACK_VLEKIT_BUILT_USING}\n")
  endif()
  if(CPACK_VLEKIT_LIBRARY)
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  endif()
  execute_process(COMMAND "${CPACK_VLEKIT_DPKG_DEB}" --root-owner-group -Zgzip -z6
                          --build "${tree}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
