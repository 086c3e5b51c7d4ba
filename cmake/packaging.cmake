# The Debian package of the kit, made from a build tree by `cpack -G DEB`:
# the programs in /usr/bin, their manual pages in /usr/share/man/man1, the
# documents, the copyright file and the changelog in /usr/share/doc/vlekit, the
# data exports in /usr/share/vlekit and the lintian override of the static
# programs. The package needs a maintainer, "Name <address>", given when
# configuring (or to cpack as -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...); building,
# testing and installing the programs need none.

set(VLEKIT_PACKAGE_MAINTAINER ""
    CACHE STRING "Maintainer field of the Debian package, \"Name <address>\" (needed to make it)")
set(VLEKIT_PACKAGE_HOMEPAGE ""
    CACHE STRING "Homepage field of the Debian package (none when empty)")

# Built-Using of a statically linked package: the source packages, with their
# exact versions, of the C library and the compiler's runtime libraries that
# g++ -static links into every program, as dpkg knows them on this machine.
# Left empty (with a warning) where dpkg does not know them.
function(vlekit_built_using out)
  find_program(VLEKIT_DPKG_QUERY dpkg-query)
  if(NOT VLEKIT_DPKG_QUERY)
    return()
  endif()
  set(sources)
  foreach(archive IN ITEMS libc.a libm.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archive}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      message(WARNING "Built-Using: ${CMAKE_CXX_COMPILER} does not find ${archive}")
      continue()
    endif()
    file(REAL_PATH "${path}" path)
    # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a"
    execute_process(COMMAND ${VLEKIT_DPKG_QUERY} -S ${path}
                    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^ ,]+): ")
      message(WARNING "Built-Using: no Debian package holds ${path}")
      continue()
    endif()
    execute_process(COMMAND ${VLEKIT_DPKG_QUERY} -W
                            "-f=\${source:Package} (= \${source:Version})" ${CMAKE_MATCH_1}
                    OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND sources "${source}")
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  list(JOIN sources ", " field)
  set(${out} "${field}" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vlekit)
set(CPACK_PACKAGE_VENDOR vlekit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VLEKIT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Small command-line calculators for ethanol-water mixtures and spirits.
vlemodel computes the composition of the boiling liquid and of its vapour at a
temperature and pressure from a thermodynamic model; vletab, vletab-compact,
vletab-liquid and vletab-liquid-compact look it up in compiled-in grids.
boiltab gives the boiling temperatures of pure water and ethanol, azeotab the
temperature and composition of the azeotrope, at a pressure. bubblepoint and
dewpoint give the boiling temperature of a liquid and the condensing
temperature of a vapour of known composition, with the other phase's
composition. mol2mass and mass2mol convert between mole and mass percent of
ethanol. After the International Alcoholometric Tables, mass2vol and vol2mass
convert between mass percent and strength by volume at 20 degC (% vol),
alcoholometer corrects a glass alcoholometer's reading for temperature, and
dilute gives the water to bring a spirit down to a strength. The library
libvlekit (C header vlekit.h, CMake package, pkg-config file) and the Python
module vlekit give every answer as a function call.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs stripped.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VLEKIT_PACKAGE_MAINTAINER}")
if(VLEKIT_PACKAGE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VLEKIT_PACKAGE_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# vlekit_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Compressed once, when the package is built again with its Built-Using field.
set(CPACK_DEBIAN_COMPRESSION_TYPE none)
# Statically linked programs need no shared library, so the package depends on
# nothing; otherwise dpkg-shlibdeps works out the libraries' packages.
if(VLEKIT_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  vlekit_built_using(CPACK_VLEKIT_BUILT_USING)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# libvlekit, when built: dpkg-shlibdeps works out what it needs (the C
# library; the static programs add nothing); its SONAME is recorded for
# packages built against it (shlibs) and the dynamic linker's cache refreshed
# on installing and removing (the ldconfig trigger, rather than maintainer
# scripts). Its Python module needs numpy; the programs do not.
set(CPACK_VLEKIT_LIBRARY FALSE)
if(TARGET vlekit_shared)
  set(CPACK_VLEKIT_LIBRARY TRUE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(control_dir ${CMAKE_BINARY_DIR}/debian-control)
  file(WRITE ${control_dir}/shlibs
       "libvlekit ${PROJECT_VERSION_MAJOR} vlekit (>= ${PROJECT_VERSION})\n")
  file(WRITE ${control_dir}/triggers "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${control_dir}/shlibs;${control_dir}/triggers")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3, python3-numpy")
endif()

# The compiler and the C library leave their version strings in a .comment
# section of every program: dead weight in an installed file, which Debian
# strips (lintian: binary-has-unneeded-section). Removed from every installed
# program, whether by `cmake --install` or for the package.
find_program(VLEKIT_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
get_property(vlekit_installed_programs GLOBAL PROPERTY VLEKIT_PROGRAMS)
foreach(program IN LISTS vlekit_installed_programs)
  install(CODE "execute_process(COMMAND \"${VLEKIT_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
    COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

# Checked when the package is made (not when configuring): the maintainer.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/packaging-deb-check.cmake)
# Added to the package's tree before it is packed: the changelog, which names
# the maintainer, and the lintian override; both are the Debian package's own.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packaging-deb-files.cmake)
# Then the control file gets the Built-Using field, which CPack cannot write.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packaging-deb-built-using.cmake)
find_program(VLEKIT_DPKG_DEB dpkg-deb)
set(CPACK_VLEKIT_DPKG_DEB ${VLEKIT_DPKG_DEB})
set(CPACK_VLEKIT_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_VLEKIT_GZIP ${VLEKIT_GZIP})
set(CPACK_VLEKIT_STATIC ${VLEKIT_STATIC})

# A source package, should anyone make one, leaves out builds and history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
