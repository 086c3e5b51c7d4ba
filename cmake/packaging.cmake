# The Debian package of the kit, made from a build tree by `cpack -G DEB`:
# the programs in /usr/bin, their manual pages in /usr/share/man/man1, the
# documents in /usr/share/doc/vlekit and the data exports in /usr/share/vlekit.

set(VLEKIT_PACKAGE_MAINTAINER "vlekit maintainers <vlekit@localhost>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vlekit)
set(CPACK_PACKAGE_VENDOR vlekit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VLEKIT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Nine small command-line calculators for the boiling of ethanol-water mixtures.
vlemodel computes the composition of the boiling liquid and of its vapour at a
temperature and pressure from a thermodynamic model; vletab, vletab-compact,
vletab-liquid and vletab-liquid-compact look it up in compiled-in grids.
boiltab gives the boiling temperatures of pure water and ethanol, azeotab the
temperature and composition of the azeotrope, at a pressure. mol2mass and
mass2mol convert between mole and mass percent of ethanol. The library
libvlekit (C header vlekit.h, CMake package, pkg-config file) and the Python
module vlekit give every answer as a function call.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs stripped.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VLEKIT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# vlekit_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Statically linked programs need no shared library, so the package depends on
# nothing; otherwise dpkg-shlibdeps works out the libraries' packages.
if(VLEKIT_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# libvlekit, when built: its SONAME recorded for packages built against it
# (shlibs) and the dynamic linker's cache refreshed on installing and removing
# (the ldconfig trigger, rather than maintainer scripts). Its Python module
# needs numpy; the programs do not.
if(TARGET vlekit_shared)
  set(control_dir ${CMAKE_BINARY_DIR}/debian-control)
  file(WRITE ${control_dir}/shlibs
       "libvlekit ${PROJECT_VERSION_MAJOR} vlekit (>= ${PROJECT_VERSION})\n")
  file(WRITE ${control_dir}/triggers "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${control_dir}/shlibs;${control_dir}/triggers")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3, python3-numpy")
endif()

# A source package, should anyone make one, leaves out builds and history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
