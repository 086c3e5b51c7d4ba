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
    "Small command-line calculators for ethanol-water mixtures: their boiling and their strength.
vlemodel computes the composition of the boiling liquid and of its vapour at a
temperature and pressure from a thermodynamic model; vletab, vletab-compact,
vletab-liquid and vletab-liquid-compact look it up in compiled-in grids.
boiltab gives the boiling temperatures of pure water and ethanol, azeotab the
temperature and composition of the azeotrope, at a pressure. mol2mass and
mass2mol convert between mole and mass percent of ethanol. After the
International Alcoholometric Tables, mass2vol and vol2mass convert between mass
percent and strength by volume at 20 degC (% vol), alcoholometer corrects a
glass alcoholometer's reading for temperature, and dilute gives the water to
bring a spirit down to a strength.")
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

# A source package, should anyone make one, leaves out builds and history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
