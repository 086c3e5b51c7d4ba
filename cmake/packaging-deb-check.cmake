# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the
# Debian package names its maintainer, who also signs its changelog. Nothing
# else needs one, so it is asked for here rather than when configuring.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
  set(how "configure with -DVLEKIT_PACKAGE_MAINTAINER=\"Your Name <you@example.org>\" (or give cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...)")
  if(maintainer STREQUAL "")
    message(FATAL_ERROR "The Debian package of vlekit needs a maintainer: ${how}")
  endif()
  # "Name <local@host.domain>": Debian wants a mail address that can reach
  # someone, so a host without a domain (localhost) does not do.
  if(NOT maintainer MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@([^<>@ ]+\\.[^<>@ .]+)>$"
     OR CMAKE_MATCH_1 MATCHES "^localhost\\.")
    message(FATAL_ERROR "The maintainer \"${maintainer}\" of the Debian package is not "
                        "\"Name <address>\" with a mail domain: ${how}")
  endif()
endif()
