// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a formula's molar mass each element makes up, worked out from
// the key presses that key the formula.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/key_table.h"
#include "numbers/real48.h"

namespace pesolab {

struct ElementShare {
  const ElementKey* element;
  std::uint64_t count;  // atoms of the element in the whole formula
  Real48 mass;          // the element's stored mass times count, g/mol
  Real48 percent;       // mass times 100, divided by the molar mass
};

struct ElementCount {
  const ElementKey* element;
  std::uint64_t count;  // atoms of the element in the whole formula
};

// The atoms of each element, in the order the elements first appear in keys
// (element keys each followed by the digit keys of its count, 1 when none,
// as FormulaExpander gives them).
std::vector<ElementCount> ElementCounts(std::span<const CalculatorKey* const> keys);

// One share per element, in the order the elements first appear in keys
// (element keys each followed by the digit keys of its count, 1 when none,
// as FormulaExpander gives them). Each mass and percentage is formed in
// extended arithmetic and stored as a Real48; molarMass is the stored molar
// mass that the keys gave, never zero when keys hold an element.
std::vector<ElementShare> Composition(std::span<const CalculatorKey* const> keys,
                                      const Real48& molarMass);

// The Hill formula: carbon, then hydrogen, then the others alphabetically;
// without carbon, all alphabetically. A count of 1 is not written.
std::string HillFormula(std::span<const ElementShare> shares);

}  // namespace pesolab
