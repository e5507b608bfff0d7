// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's four parts for the page, as JSON text (UTF-8): the texts the
// panel shows, and each part worked out by the shared model from the fields
// as typed. Units are named by their command-line spelling ("umol/L").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pesolab {

// {"title":...,"open":...,"close":...,"parts":[4 names],"calculate":...,"download":...,
//  "copy":...,"formula":...,"fields":{"concentration":...,...},
//  "units":{"concentration":[{"value":"mol/L","text":"mol/L"},...],
//  "volume":[...],"mass":[...]},"directions":[2],"bases":[3],"rest":...,
//  "element":...,"molarMass":...,"hints":{"dilution":...,"empirical":...},
//  "columns":[5],"hill":...}
std::string LabTextsJson();

// {"message":...} for a refusal, else {"molarMass":"58.4429999999 g/mol",
//  "hill":"ClNa","rows":[["Na","Sódio","1","22.98...","39.33..."],...],
//  "csv":...,"tsv":...} with the table as CSV and tab-separated.
std::string LabCompositionJson(std::string_view formula, char decimalMark);

// Each {"message":...,"lines":[["Massa molar","58.4429999999 g/mol"],...]},
// "message" empty when the lines are the result.
std::string LabSolutionJson(std::string_view formula, bool massFromConcentration,
                            std::string_view concentration, std::string_view concentrationUnit,
                            std::string_view volume, std::string_view volumeUnit,
                            std::string_view mass, std::string_view massUnit, char decimalMark);
std::string LabDilutionJson(std::string_view formula, const std::array<std::string, 4>& values,
                            const std::array<std::string, 4>& units, char decimalMark);
// rows: "SYMBOL\tVALUE" lines; basis 0 %, 1 g, 2 mg.
std::string LabEmpiricalJson(std::string_view rows, int basis, bool completeWithRest,
                             std::string_view molarMass, char decimalMark);

}  // namespace pesolab
