// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables of atomic weights a formula can be worked out with: the
// program's own (the 58 element keys, calc/element_table.h), which the keys
// always use, and the current one of all 118 elements (data/elements.tsv),
// chosen on purpose on the command line and in the lab. Both are pressed on
// the same calculator: a current element is an element key no window has.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"

namespace pesolab {

enum class MassTable { kProgram, kCurrent };

// The names the command line takes and its outputs write: "programa", "atual".
std::string_view MassTableName(MassTable table);
std::optional<MassTable> MassTableNamed(std::string_view name);

enum class WeightKind {
  kStandard,      // the standard atomic weight
  kConventional,  // the conventional value of a standard atomic weight given as an interval
  kMassNumber,    // no standard atomic weight: the mass number of the longest-lived isotope
};

struct CurrentElement {
  int atomicNumber;
  std::string_view weight;  // the decimal text the mass was stored from: "1.008"
  WeightKind kind;
  ElementKey key;  // symbol, Latin-1 name and stored mass; no control
};

// The 118 elements in order of atomic number.
std::span<const CurrentElement> CurrentElements();

// Their element keys, in the same order, for FormulaExpander.
std::span<const CalculatorKey> CurrentElementKeys();

// The current element whose key element is, or null (one of the program's keys).
const CurrentElement* CurrentElementOf(const ElementKey& element);

// The elements of keys that have no standard atomic weight, each once, in the
// order they first appear.
std::vector<const CurrentElement*> ElementsWithoutStandardWeight(
    std::span<const CalculatorKey* const> keys);

// UTF-8: "Tc não tem massa atômica padrão: usado 97, o número de massa do seu
// isótopo de vida mais longa".
std::string NoStandardWeightNote(const CurrentElement& element);

}  // namespace pesolab
