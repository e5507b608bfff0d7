// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/lab_json.h"

#include <initializer_list>
#include <vector>

#include "frontend/lab_composition.h"
#include "frontend/lab_dilution.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_solution.h"
#include "frontend/lab_texts.h"
#include "text/json_string.h"

namespace pesolab {
namespace {

void Member(std::string& out, std::string_view name, std::string_view text) {
  if (out.back() != '{') {
    out += ',';
  }
  AppendJsonString(out, name);
  out += ':';
  AppendJsonString(out, text);
}

void StringArray(std::string& out, std::initializer_list<std::string_view> texts) {
  out += '[';
  bool first = true;
  for (std::string_view text : texts) {
    out += first ? "" : ",";
    first = false;
    AppendJsonString(out, text);
  }
  out += ']';
}

void Units(std::string& out, std::string_view name, std::initializer_list<LabUnitKind> kinds) {
  out += out.back() == '{' ? "" : ",";
  AppendJsonString(out, name);
  out += ":[";
  bool first = true;
  for (const LabUnitInfo& info : LabUnits()) {
    for (LabUnitKind kind : kinds) {
      if (info.kind == kind) {
        out += first ? "{" : ",{";
        first = false;
        Member(out, "value", info.ascii);
        Member(out, "text", info.text);
        out += '}';
      }
    }
  }
  out += ']';
}

LabUnit UnitOf(std::string_view spelling, LabUnit fallback) {
  return LabUnitFromText(spelling).value_or(fallback);
}

std::string ResultJson(const LabResult& result) {
  std::string out = "{";
  Member(out, "message", result.message);
  out += ",\"lines\":[";
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    out += i > 0 ? "," : "";
    StringArray(out, {result.lines[i].label, result.lines[i].value});
  }
  out += "]}";
  return out;
}

}  // namespace

std::string LabTextsJson() {
  namespace t = lab_texts;
  std::string out = "{";
  Member(out, "title", t::kTitle);
  Member(out, "open", t::kOpenLab);
  Member(out, "close", t::kCloseLab);
  out += ",\"parts\":";
  StringArray(out, {t::kComposition, t::kSolution, t::kDilution, t::kEmpirical});
  Member(out, "calculate", t::kCalculate);
  Member(out, "download", t::kDownloadCsv);
  Member(out, "copy", t::kCopyTable);
  Member(out, "formula", t::kFormula);
  out += ",\"fields\":{";
  Member(out, "concentration", t::kConcentration);
  Member(out, "volume", t::kVolume);
  Member(out, "mass", t::kMass);
  out += "},\"dilution\":";
  StringArray(out, {t::kC1, t::kV1, t::kC2, t::kV2});
  out += ",\"units\":{";
  Units(out, "concentration", {LabUnitKind::kMolarConcentration, LabUnitKind::kMassConcentration});
  Units(out, "volume", {LabUnitKind::kVolume});
  Units(out, "mass", {LabUnitKind::kMass});
  out += "},\"directions\":";
  StringArray(out, {t::kMassFromConcentration, t::kConcentrationFromMass});
  out += ",\"bases\":";
  StringArray(out, {t::kByPercent, t::kByGrams, t::kByMilligrams});
  Member(out, "rest", t::kCompleteWithRest);
  Member(out, "element", t::kElement);
  Member(out, "molarMass", t::kMolarMass);
  out += ",\"hints\":{";
  Member(out, "dilution", t::kDilutionHint);
  Member(out, "empirical", t::kEmpiricalHint);
  out += "},\"columns\":";
  StringArray(
      out, {t::kSymbolColumn, t::kNameColumn, t::kCountColumn, t::kMassColumn, t::kPercentColumn});
  Member(out, "hill", t::kHillFormula);
  out += '}';
  return out;
}

std::string LabCompositionJson(std::string_view formula, char decimalMark) {
  const LabComposition composition = ComputeComposition(formula, decimalMark);
  std::string out = "{";
  Member(out, "message", composition.message);
  if (composition.message.empty()) {
    Member(out, "molarMass", composition.molarMassText);
    Member(out, "hill", composition.hill);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < composition.rows.size(); ++i) {
      const LabCompositionRow& row = composition.rows[i];
      out += i > 0 ? "," : "";
      StringArray(out,
                  {row.symbol, row.name, std::to_string(row.count), row.massText, row.percentText});
    }
    out += ']';
    Member(out, "csv", CompositionTable(composition, LabTableFormat::kCsv));
    Member(out, "tsv", CompositionTable(composition, LabTableFormat::kTsv));
  }
  out += '}';
  return out;
}

std::string LabSolutionJson(std::string_view formula, bool massFromConcentration,
                            std::string_view concentration, std::string_view concentrationUnit,
                            std::string_view volume, std::string_view volumeUnit,
                            std::string_view mass, std::string_view massUnit, char decimalMark) {
  LabSolutionInput input;
  input.formula = formula;
  input.direction = massFromConcentration ? SolutionDirection::kMassFromConcentration
                                          : SolutionDirection::kConcentrationFromMass;
  input.concentration = concentration;
  input.concentrationUnit = UnitOf(concentrationUnit, LabUnit::kMolPerLiter);
  input.volume = volume;
  input.volumeUnit = UnitOf(volumeUnit, LabUnit::kMilliliter);
  input.mass = mass;
  input.massUnit = UnitOf(massUnit, LabUnit::kMilligram);
  return ResultJson(ComputeSolution(input, decimalMark));
}

std::string LabDilutionJson(std::string_view formula, const std::array<std::string, 4>& values,
                            const std::array<std::string, 4>& units, char decimalMark) {
  LabDilutionInput input;
  input.formula = formula;
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    input.values[i] = values[i];
    input.units[i] = UnitOf(units[i], input.units[i]);
  }
  return ResultJson(ComputeDilution(input, decimalMark));
}

std::string LabEmpiricalJson(std::string_view rows, int basis, bool completeWithRest,
                             std::string_view molarMass, char decimalMark) {
  LabEmpiricalInput input;
  while (!rows.empty()) {
    const std::size_t end = std::min(rows.find('\n'), rows.size());
    const std::string_view row = rows.substr(0, end);
    const std::size_t tab = std::min(row.find('\t'), row.size());
    input.rows.push_back({row.substr(0, tab), tab < row.size() ? row.substr(tab + 1) : ""});
    rows.remove_prefix(std::min(end + 1, rows.size()));
  }
  constexpr EmpiricalBasis kBases[] = {EmpiricalBasis::kPercent, EmpiricalBasis::kGrams,
                                       EmpiricalBasis::kMilligrams};
  input.basis = kBases[basis >= 0 && basis < 3 ? basis : 0];
  input.completeWithRest = completeWithRest;
  input.molarMass = molarMass;
  return ResultJson(ComputeEmpirical(input, decimalMark));
}

}  // namespace pesolab
