// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_composition.h"

#include <initializer_list>

#include "formula/composition.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_texts.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

void AppendRow(std::string& out, LabTableFormat format,
               std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (std::string_view cell : cells) {
    if (!first) {
      out += format == LabTableFormat::kTsv ? '\t' : ',';
    }
    first = false;
    if (format == LabTableFormat::kTsv) {
      out += cell;
      continue;
    }
    out += '"';
    for (char c : cell) {
      out += c;
      if (c == '"') {
        out += '"';
      }
    }
    out += '"';
  }
  out += '\n';
}

}  // namespace

LabComposition ComputeComposition(std::string_view formula, char decimalMark,
                                  const LabMasses& masses) {
  LabComposition composition;
  const LabFormula expanded = ExpandLabFormula(formula, masses);
  if (!expanded.message.empty()) {
    composition.message = expanded.message;
    return composition;
  }
  const KeyedResult keyed = MolarMassThroughKeys(expanded.keys, decimalMark);
  if (!keyed.refusal.empty()) {
    composition.message = keyed.refusal;
    return composition;
  }
  composition.molarMass = keyed.molarMass;
  composition.molarMassText = LabShown(keyed.molarMass, decimalMark, "g/mol");
  const std::vector<ElementShare> shares = Composition(expanded.keys, keyed.molarMass);
  for (const ElementShare& share : shares) {
    composition.rows.push_back({std::string(share.element->symbol),
                                Latin1ToUtf8(share.element->name), share.count, share.mass,
                                share.percent, LabShown(share.mass, decimalMark),
                                LabShown(share.percent, decimalMark)});
  }
  composition.hill = HillFormula(shares);
  composition.notes = expanded.notes;
  return composition;
}

std::string CompositionTable(const LabComposition& composition, LabTableFormat format) {
  std::string out;
  AppendRow(out, format,
            {lab_texts::kSymbolColumn, lab_texts::kNameColumn, lab_texts::kCountColumn,
             lab_texts::kMassColumn, lab_texts::kPercentColumn});
  for (const LabCompositionRow& row : composition.rows) {
    const std::string count = std::to_string(row.count);
    AppendRow(out, format, {row.symbol, row.name, count, row.massText, row.percentText});
  }
  // The whole formula's values under headings of their own, after a blank
  // line: no value sits under a column it does not belong to.
  const std::string_view molarMass(composition.molarMassText);
  out += '\n';
  AppendRow(out, format, {lab_texts::kHillFormula, lab_texts::kMolarMassGivenField});
  AppendRow(out, format, {composition.hill, molarMass.substr(0, molarMass.find(' '))});
  return out;
}

}  // namespace pesolab
