// SPDX-License-Identifier: GPL-3.0-or-later
// Diluição: C1·V1 = C2·V2, three values given and the fourth found.
//
// Arithmetic, each step one operation in extended precision and one store:
//   every value given is stored, then brought to its base unit (mol/L or
//   g/L, mL) by ScaleByPowerOfTen and stored;
//   when the two concentrations are of different kinds, the one given goes
//   to the kind of the other (the one asked for, or C1 when a volume is
//   asked for) with the keys' molar mass M: g/L = Store(mol/L x M),
//   mol/L = Store(g/L / M);
//   the value asked for is Store(Store(a x b) / c), with a x b the product
//   of the side that is complete (C2 x V2 for C1 or V1, C1 x V1 for C2 or
//   V2) and c the other value of its own side;
//   then it is brought from its base unit to the unit asked for.
// C2 above C1 is refused (a dilution does not concentrate), compared after
// the kinds are made one, or as V1 above V2 when a concentration is asked
// for. The solvent to add, when V2 is above V1, is Store(V2 - V1) in mL,
// shown in V2's unit; with C2 equal to C1 (V1 equal to V2) it is none.
#pragma once

#include <array>
#include <string_view>

#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_result.h"

namespace pesolab {

// C1, V1, C2, V2, in this order.
inline constexpr std::size_t kDilutionValues = 4;

struct LabDilutionInput {
  std::string_view formula{};  // needed only between a molar and a mass concentration
  std::array<std::string_view, kDilutionValues> values{};  // exactly one blank or "?"
  std::array<LabUnit, kDilutionValues> units{LabUnit::kMolPerLiter, LabUnit::kMilliliter,
                                             LabUnit::kMolPerLiter, LabUnit::kMilliliter};
  LabMasses masses{};
};

struct LabDilution : LabResult {
  std::size_t found = 0;  // which of the four was found
  Real48 value;           // in its unit
};

LabDilution ComputeDilution(const LabDilutionInput& input, char decimalMark);

}  // namespace pesolab
