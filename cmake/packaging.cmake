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
# (shlibs) and the dynamic linker's cache refreshed on installing (ldconfig
# trigger). Its Python module needs numpy; the programs do not.
if(TARGET vlekit_shared)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3, python3-numpy")
endif()

# A source package, should anyone make one, leaves out builds and history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
