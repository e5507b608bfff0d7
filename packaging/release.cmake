# SPDX-License-Identifier: GPL-3.0-or-later
# What a release is made of besides the version (project() in the top
# CMakeLists.txt, the one place it is kept): the distributor's settings, the
# Debian revision for the release this is built on, and the releases' news.

# data/distributor.txt: "Key: value" lines. The Maintainer is required (a
# Debian package names one); the addresses are optional, and one at a domain
# kept for examples (example.org, .com, .net) counts as none: no placeholder
# reaches a user, the package and metainfo go without the field instead.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/distributor.txt distributor_lines ENCODING UTF-8
     REGEX "^[A-Za-z-]+: ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/data/distributor.txt)
foreach(setting Maintainer Homepage Bug-Tracker Screenshots)
  set(value "")
  foreach(line IN LISTS distributor_lines)
    if(line MATCHES "^${setting}: *(.+)$")
      string(STRIP "${CMAKE_MATCH_1}" value)
    endif()
  endforeach()
  if(NOT setting STREQUAL "Maintainer" AND value MATCHES "[./@]example\\.(org|com|net)([/:>]|$)")
    message(STATUS "data/distributor.txt: ${setting} ${value} is a placeholder, left out")
    set(value "")
  endif()
  if(setting STREQUAL "Maintainer" AND value STREQUAL "")
    message(FATAL_ERROR "data/distributor.txt has no \"Maintainer:\" line")
  endif()
  string(TOUPPER "PESOLAB_${setting}" variable)
  string(REPLACE "-" "_" variable "${variable}")
  set(${variable} "${value}")
endforeach()

# The metainfo's and the copyright's lines for the addresses given.
set(PESOLAB_METAINFO_URLS "")
if(PESOLAB_HOMEPAGE)
  string(APPEND PESOLAB_METAINFO_URLS "  <url type=\"homepage\">${PESOLAB_HOMEPAGE}</url>\n")
  set(PESOLAB_COPYRIGHT_SOURCE "Source: ${PESOLAB_HOMEPAGE}\n")
endif()
if(PESOLAB_BUG_TRACKER)
  string(APPEND PESOLAB_METAINFO_URLS "  <url type=\"bugtracker\">${PESOLAB_BUG_TRACKER}</url>\n")
endif()
set(PESOLAB_METAINFO_SCREENSHOTS "")
if(PESOLAB_SCREENSHOTS)
  set(PESOLAB_METAINFO_SCREENSHOTS
      "  <screenshots>
    <screenshot type=\"default\">
      <caption>A janela principal, com as teclas de elemento e de algarismo</caption>
      <caption xml:lang=\"en\">The main window, with the element and digit keys</caption>
      <image>${PESOLAB_SCREENSHOTS}/main-window.png</image>
    </screenshot>
  </screenshots>\n")
endif()

# A package links the libraries of the release it is built on (libc, Qt) and
# installs there only: its revision names that release (1.2-1~deb12u1 on
# Debian 12), its changelog the release's code name. Elsewhere: 1.2-1, unstable.
set(debian_release "")
set(debian_suite unstable)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release os_release)
  if("ID=debian" IN_LIST os_release)
    foreach(line IN LISTS os_release)
      if(line MATCHES "^VERSION_ID=\"?([0-9]+)\"?$")
        set(debian_release ${CMAKE_MATCH_1})
      elseif(line MATCHES "^VERSION_CODENAME=(.+)$")
        set(debian_suite ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endif()
if(debian_release STREQUAL "")
  set(debian_revision 1)
  set(debian_suite unstable)
else()
  set(debian_revision 1~deb${debian_release}u1)
endif()
set(PESOLAB_DEBIAN_REVISION ${debian_revision} CACHE STRING
    "The Debian package's revision (1~deb12u1 when built on Debian 12)")
set(PESOLAB_PACKAGE_SUITE ${debian_suite} CACHE STRING
    "The Debian changelog's distribution (the code name of the release built on)")
set(PESOLAB_PACKAGE_VERSION ${PROJECT_VERSION}-${PESOLAB_DEBIAN_REVISION})

include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)

# The man pages' date: the release's, or SOURCE_DATE_EPOCH's where a
# reproducible build sets it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP PESOLAB_MAN_DATE "%Y-%m-%d" UTC)
else()
  set(PESOLAB_MAN_DATE ${PESOLAB_RELEASE_DATE})
endif()
