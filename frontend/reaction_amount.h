// SPDX-License-Identifier: GPL-3.0-or-later
// An amount of a reaction's species as typed: a mass ("10 g", "250 mg",
// "1,5 kg"), an amount of substance ("0.2 mol", "20 mmol"), or a solution
// as its concentration and volume in any of the lab's units, either first
// ("0,1 mol/L 25 mL", "25 mL 5 g/L"). Each number is read as a lab field
// (ReadLabField: "." or ",", above the input box's floor) and stored.
//
// Arithmetic, each step one operation in extended precision and one store:
//   a mass:     mg   = the value scaled by its unit's power of ten (g 3, kg 6);
//   an amount:  mmol = the value scaled (mol 3);
//   a solution: Store(c x V), scaled once by the two units' powers, is mmol
//               for a molar concentration (mol/L x mL) and mg for a mass
//               concentration (g/L x mL).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

struct ReactionAmountRead {
  std::optional<Real48> value;  // mg when byMass, else mmol
  bool byMass = false;
  std::string message;  // UTF-8, starting with field; empty when read
};

ReactionAmountRead ReadReactionAmount(std::string_view field, std::string_view utf8,
                                      char decimalMark);

}  // namespace pesolab
