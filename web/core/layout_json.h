// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows' layouts as the page reads them, JSON text (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// {"hint":{"delayMs":800,"background":"#ffff80","colour":"#000000"},
//  "inputBox":{"maxLength":13},"windows":{"main":W,"credits":W,"notice":W}} where W is
// {"control","caption","width","height","background":"#c0c0c0"|null,
//  "font":F,"textColour":"#000080"|null,"textSection":"main",
//  "display":{"control","box":[l,t,w,h],"font":F,"colour","background"} (main only),
//  "labels":[{"control","left","top","font":F,"colour"|null,"text","hinted"}],
//  "keys":[{"control","box","font":F,"colour"|null,"caption","hint","name",
//           "key":"Button2"|null,"flow":"credits"|"notice"|"main"|"end"|null}]}
// and F is {"family":"\"Times New Roman\", \"Liberation Serif\", serif","pixels","bold"}.
// Keys are listed in tab order; an empty label text is the distributor's,
// read under "<textSection>.<control>" (and its hint under "....hint").
std::string WindowLayoutsJson();

// The display's menu (DisplayMenu), in order:
// [{"action":"copy"|"mgToMmol"|"mmolToMg"|"history"|"lab","text":"Copiar",
//   "shortcut":"M"|null (with Ctrl),"key":"Button17"|null (the key it presses),
//   "optional":false}]
std::string DisplayMenuJson();

// The distributor's texts file (UTF-8) as the desktop program reads it
// (DistributorTexts::Parse): {"main.Label2":"Inst A-", ...}.
std::string DistributorTextsJson(std::string_view utf8);

}  // namespace pesolab
