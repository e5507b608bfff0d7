# SPDX-License-Identifier: GPL-3.0-or-later
# Reads NEWS.md, the one list of releases, for the texts made from it:
#   PESOLAB_RELEASE_DATE        the date of PROJECT_VERSION's entry (YYYY-MM-DD)
#   PESOLAB_METAINFO_RELEASES   the AppStream <release> elements
#   PESOLAB_DEBIAN_CHANGES      the Debian changelog's entries, newest first
# The top entry must be PROJECT_VERSION: a version bump comes with its news.

# The weekday of a date, as a Debian changelog's date line names it.
function(pesolab_weekday date out)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${date}")
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  # Zeller's congruence: 0 is Saturday.
  math(EXPR index "(${day} + (13 * (${month} + 1)) / 5 + ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400) % 7")
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${index} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(pesolab_month_name date out)
  string(REGEX MATCH "^[0-9]+-0?([0-9]+)-" _ "${date}")
  math(EXPR index "${CMAKE_MATCH_1} - 1")
  set(names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET names ${index} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(pesolab_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Adds the texts of the release just read (release_version, release_date,
# release_items).
macro(pesolab_news_flush)
  if(DEFINED release_version)
    set(items_xml "")
    set(items_debian "")
    foreach(item IN LISTS release_items)
      string(REPLACE "`" "" item "${item}")
      string(REPLACE "<semicolon>" ";" item "${item}")
      string(REPLACE "\n" " " one_line "${item}")
      pesolab_xml_escape("${one_line}" escaped)
      string(APPEND items_xml "          <li>${escaped}</li>\n")
      string(REPLACE "\n" "\n    " wrapped "${item}")
      string(APPEND items_debian "  * ${wrapped}\n")
    endforeach()
    string(APPEND metainfo_releases
           "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
           "      <description>\n        <ul>\n${items_xml}        </ul>\n      </description>\n"
           "    </release>\n")
    if(release_version STREQUAL PROJECT_VERSION)
      set(debian_version ${PESOLAB_PACKAGE_VERSION})
      set(debian_suite ${PESOLAB_PACKAGE_SUITE})
    else()
      set(debian_version ${release_version})
      set(debian_suite unstable)
    endif()
    pesolab_weekday(${release_date} weekday)
    pesolab_month_name(${release_date} month)
    string(REGEX MATCH "^([0-9]+)-[0-9]+-0?([0-9]+)$" _ "${release_date}")
    string(APPEND debian_changes
           "pesolab (${debian_version}) ${debian_suite}; urgency=medium\n\n${items_debian}\n"
           " -- ${PESOLAB_MAINTAINER}  ${weekday}, ${CMAKE_MATCH_2} ${month} ${CMAKE_MATCH_1} 00:00:00 +0000\n\n")
  endif()
endmacro()

# A semicolon would split CMake's lists: it travels as a stand-in.
file(READ ${PROJECT_SOURCE_DIR}/NEWS.md news)
string(REPLACE ";" "<semicolon>" news "${news}")
string(REPLACE "\n" ";" news_lines "${news}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md)
set(metainfo_releases "")
set(debian_changes "")
set(first_version "")
unset(release_version)
foreach(line IN LISTS news_lines)
  if(line MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    set(heading_version ${CMAKE_MATCH_1})
    set(heading_date ${CMAKE_MATCH_2})
    pesolab_news_flush()
    set(release_version ${heading_version})
    set(release_date ${heading_date})
    set(release_items "")
    if(first_version STREQUAL "")
      set(first_version ${release_version})
      set(PESOLAB_RELEASE_DATE ${release_date})
    endif()
  elseif(DEFINED release_version AND line MATCHES "^- (.*)$")
    list(APPEND release_items "${CMAKE_MATCH_1}")
  elseif(DEFINED release_version AND line MATCHES "^  (.+)$")
    list(POP_BACK release_items item)
    list(APPEND release_items "${item}\n${CMAKE_MATCH_1}")
  endif()
endforeach()
pesolab_news_flush()

if(NOT first_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's newest entry is ${first_version}, the project's version "
                      "${PROJECT_VERSION}: add the release's entry at the top of NEWS.md")
endif()
set(PESOLAB_METAINFO_RELEASES "${metainfo_releases}")
string(STRIP "${debian_changes}" PESOLAB_DEBIAN_CHANGES)
