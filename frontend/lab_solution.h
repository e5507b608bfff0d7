// SPDX-License-Identifier: GPL-3.0-or-later
// Solução: the mass to weigh for a concentration and a volume, or the
// concentration that a weighed mass gives in a volume.
//
// Arithmetic, each step one operation in extended precision and one store.
// Every value typed is stored as typed; the powers of ten of its unit (to
// mol/L or g/L, mL, mg) are applied once, through ScaleByPowerOfTen, to the
// product or quotient they belong to, so that whole amounts stay whole:
//   mass from a molar concentration: amount (mmol) = Store(c x V) scaled by
//     the two units' powers; the mass in mg is what "mmol < > mg" gives for
//     that amount (Store(amount x M) with the keys' molar mass M and the
//     key's refusals);
//   mass from a mass concentration: mass (mg) = Store(c x V), scaled; the
//     amount is what "mg < >  mmol" gives for that mass;
//   concentration from a mass: the mass is brought to mg; the amount is what
//     "mg < >  mmol" gives for it; c = Store(amount / V) (molar) or
//     Store(mass / V) (by mass), scaled by minus the powers of V's unit and
//     the concentration's;
//   the mass in g is Store(mg x 10^-3). The mass shows in mg below 1 g, in g
//   from 1 g on, with the other unit beside it.
#pragma once

#include <string_view>

#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_result.h"

namespace pesolab {

enum class SolutionDirection { kMassFromConcentration, kConcentrationFromMass };

struct LabSolutionInput {
  std::string_view formula{};
  SolutionDirection direction = SolutionDirection::kMassFromConcentration;
  std::string_view concentration{};                   // read only for the mass
  LabUnit concentrationUnit = LabUnit::kMolPerLiter;  // the unit of the result too
  std::string_view volume{};
  LabUnit volumeUnit = LabUnit::kMilliliter;
  std::string_view mass{};  // read only for the concentration
  LabUnit massUnit = LabUnit::kMilligram;
  LabMasses masses{};
};

struct LabSolution : LabResult {
  Real48 molarMass;
  Real48 millimoles;
  Real48 milligrams;
  Real48 grams;
  Real48 concentration;  // in concentrationUnit, for kConcentrationFromMass
};

LabSolution ComputeSolution(const LabSolutionInput& input, char decimalMark);

}  // namespace pesolab
