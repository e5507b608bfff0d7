// Solução: the mass to weigh for a concentration and a volume, or the
// concentration that a weighed mass gives in a volume.
//
// Arithmetic, each step one operation in extended precision and one store:
//   every value typed is stored, then brought to its base unit (mol/L or g/L,
//   mL, mg) by ScaleByPowerOfTen and stored (nothing changes for a base unit);
//   mass from a molar concentration: amount (mmol) = Store(c x V); the mass
//     in mg is what "mmol < > mg" gives for that amount (Store(amount x M)
//     with the keys' molar mass M and the key's refusals);
//   mass from a mass concentration: mass (mg) = Store(c x V); the amount is
//     what "mg < >  mmol" gives for that mass;
//   concentration from a mass: the amount is what "mg < >  mmol" gives for
//     the mass in mg; c (mol/L) = Store(amount / V), or c (g/L) =
//     Store(mass / V), then brought to the unit asked for;
//   the mass in g is Store(mg x 10^-3). The mass shows in mg below 1 g, in g
//   from 1 g on, with the other unit beside it.
#pragma once

#include <string_view>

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
