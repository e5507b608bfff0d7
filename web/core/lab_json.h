// SPDX-License-Identifier: GPL-3.0-or-later
// The lab for the page, as JSON text (UTF-8): the lab's form (tabs, fields,
// units and defaults, modes, texts) that the panel is built from, and a tab
// worked out by the shared form from the values its fields hold. Units are
// named by their command-line spelling ("umol/L").
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// {"title":...,"open":...,"close":...,"formula":...,"calculate":...,"copy":...,
//  "download":...,"unit":...,"result":...,"choices":[{"id","label","options":[...]}],
//  "tabs":[{"id":"solution","title":...,"hint":{".":...,",":...},"modeLabel":...,
//   "modes":[{"text":...,"unitOnly":[ids],"unused":[ids]}],
//   "fields":[{"id":"concentration","label":...,"kind":"number"|"symbol"|"check",
//    "units":[{"value":"mol/L","text":"mol/L"},...],"default":"mol/L","sameRow":false}],
//   "columns":[...],"file":"composicao.csv","usesFormula":true}]}
std::string LabFormJson();

// The tab with id worked out. texts, units and checks: one line a field of
// the tab, in the form's order (a unit by its spelling, a check "1"); mode:
// the mode's index. {"message":...,"lines":[["Calculado com","NaCl; ..."],...]}
// with, for a tab with a table, "rows":[[cells]...],"tsv":...,"csv":....
// choices: one line a form-wide choice, its option's index ("1": the current
// atomic weights); the answer's "notes":[...] are the lines under it (the
// elements without a standard atomic weight).
std::string LabTabJson(std::string_view tab, std::string_view formula, int mode,
                       std::string_view texts, std::string_view units, std::string_view checks,
                       char decimalMark, std::string_view choices = {});

}  // namespace pesolab
