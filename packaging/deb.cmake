# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (make package runs cpack -G DEB, configured with
# PESOLAB_DEBIAN_PACKAGE): the installed tree of make install, with the
# copyright and changelog Debian asks for in place of COPYING. Library
# dependencies come from dpkg-shlibdeps; only the fonts the program asks for
# by name are listed by hand, since no library links them. The version, the
# revision for the release built on and the distributor's settings come from
# packaging/release.cmake.

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/pesolab)
# The project's own changelog (NEWS.md) everywhere; the package adds Debian's
# copyright (which points at /usr/share/common-licenses) and its changelog,
# any other install the licence itself.
set(changelogs ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
set(changelog_commands COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/NEWS.md > changelog.gz)
set(changelog_sources ${PROJECT_SOURCE_DIR}/NEWS.md)
if(PESOLAB_DEBIAN_PACKAGE)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
  list(APPEND changelogs ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
  list(APPEND changelog_commands COMMAND gzip -9 -n -c changelog > changelog.Debian.gz)
  list(APPEND changelog_sources ${PROJECT_BINARY_DIR}/packaging/changelog)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${doc_dir})
else()
  install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION ${doc_dir})
endif()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${changelogs}
  ${changelog_commands}
  DEPENDS ${changelog_sources}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelogs})
install(FILES ${changelogs} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pesolab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PESOLAB_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${PESOLAB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PESOLAB_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(PESOLAB_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PESOLAB_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows and boxes name; on Wayland, Qt draws natively with its
# plugin (without it, through XWayland).
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "molar mass calculator - calculadora de massa molar")
# The summary is the synopsis line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pesolab computes the molar mass of a chemical formula keyed on element
keys laid out like a small periodic table, and converts milligrams to
millimoles and back. Every quantity is a 6-byte real computed in 80-bit
extended precision, in software, so every machine gives the same digits.
The pesolab-cli command does the same calculations on the command line.
.
O Pesolab calcula a massa molar de uma fórmula química digitada em teclas
de elemento dispostas como uma pequena tabela periódica e converte
miligramas em milimols e de volta. Cada quantidade é um número real de
6 bytes calculado em precisão estendida de 80 bits, em software: toda
máquina dá os mesmos algarismos. O comando pesolab-cli faz as mesmas
contas na linha de comando.")
include(CPack)
# No source package from CPack: it would pack whatever lies in the tree, build
# folders included. The source tarball is `make dist` (git archive).
file(REMOVE ${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake)
