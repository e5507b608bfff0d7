# SPDX-License-Identifier: GPL-3.0-or-later
# The application icon as a maskable one: the drawing in the middle 60 % of
# a square in the page's background colour, so that a launcher's mask (a
# circle at most, 80 % of the side) never cuts into it.
#   cmake -DSVG=application.svg -DOUT=maskable.svg -DBACKGROUND=#008080 -P maskable-icon.cmake
file(READ ${SVG} icon)
string(REGEX MATCH "viewBox=\"0 0 ([0-9.]+) [0-9.]+\"" view_box "${icon}")
if(NOT view_box)
  message(FATAL_ERROR "${SVG}: no square viewBox from 0 0")
endif()
set(side ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*<svg[^>]*>" "" drawing "${icon}")
string(REGEX REPLACE "</svg>.*$" "" drawing "${drawing}")
file(WRITE ${OUT}
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">\n"
  "<rect width=\"100\" height=\"100\" fill=\"${BACKGROUND}\"/>\n"
  "<svg x=\"20\" y=\"20\" width=\"60\" height=\"60\" viewBox=\"0 0 ${side} ${side}\">"
  "${drawing}</svg>\n</svg>\n")
