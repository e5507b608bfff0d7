// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_solution.h"

#include "calc/limits.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_texts.h"

namespace pesolab {
namespace {

const Extended kThousand = ExtendedFromInt64(1000);

// A field as typed, in its own unit.
std::optional<Real48> Read(LabSolution& solution, std::string_view field, std::string_view text,
                           char decimalMark) {
  LabRead read = ReadLabField(field, text, decimalMark);
  if (!read.value) {
    solution.message = std::move(read.message);
  }
  return read.value;
}

// The keys' refusal; a store too large is refused by the quantity's name.
bool Failed(LabSolution& solution, const KeyedResult& keyed, std::string_view quantity) {
  if (keyed.overflowed) {
    RefuseResult(quantity, true);
  }
  if (!keyed.refusal.empty()) {
    solution.message = keyed.refusal;
    return true;
  }
  solution.molarMass = keyed.molarMass;
  return false;
}

// "1.46107499999 g (1461.07499999 mg)", the natural unit first.
std::string MassText(const LabSolution& solution, char decimalMark) {
  const std::string mg =
      LabShown(solution.milligrams, decimalMark, InfoOf(LabUnit::kMilligram).text);
  const std::string g = LabShown(solution.grams, decimalMark, InfoOf(LabUnit::kGram).text);
  if (ExtendedLess(solution.milligrams.Load(), kThousand)) {
    return mg + " (" + g + ")";
  }
  return g + " (" + mg + ")";
}

void Compute(LabSolution& solution, const LabSolutionInput& input, const LabFormula& formula,
             char decimalMark) {
  const LabUnitKind concentrationKind = InfoOf(input.concentrationUnit).kind;
  if (!IsConcentration(concentrationKind)) {
    solution.message =
        lab_texts::FieldMessage(lab_texts::kConcentration, lab_texts::kWrongUnitKind);
    return;
  }
  const bool molar = concentrationKind == LabUnitKind::kMolarConcentration;
  const bool toMass = input.direction == SolutionDirection::kMassFromConcentration;
  const std::optional<Real48> given =
      toMass ? Read(solution, lab_texts::kConcentration, input.concentration, decimalMark)
             : Read(solution, lab_texts::kMass, input.mass, decimalMark);
  if (!given) {
    return;
  }
  const std::optional<Real48> volume =
      Read(solution, lab_texts::kVolume, input.volume, decimalMark);
  if (!volume) {
    return;
  }
  const int volumePower = InfoOf(input.volumeUnit).powerOfTen;
  const int concentrationPower = InfoOf(input.concentrationUnit).powerOfTen;
  // c x V in the units typed, then once to mmol (or mg).
  const auto product = [&] {
    return ScaledByPowerOfTen(Real48::Store(ExtendedMul(given->Load(), volume->Load())),
                              concentrationPower + volumePower);
  };
  if (toMass && molar) {
    solution.millimoles = NamedResult(lab_texts::kAmountOfSubstance, product);
    const KeyedResult keyed = ConvertThroughKeys(formula.keys, KeyedConversion::kMmolToMg,
                                                 solution.millimoles, decimalMark);
    if (Failed(solution, keyed, lab_texts::kMass)) {
      return;
    }
    solution.milligrams = keyed.result;
  } else {
    solution.milligrams = NamedResult(lab_texts::kMass, [&] {
      return toMass ? product() : ScaledByPowerOfTen(*given, InfoOf(input.massUnit).powerOfTen);
    });
    const KeyedResult keyed = ConvertThroughKeys(formula.keys, KeyedConversion::kMgToMmol,
                                                 solution.milligrams, decimalMark);
    if (Failed(solution, keyed, lab_texts::kAmountOfSubstance)) {
      return;
    }
    solution.millimoles = keyed.result;
  }
  solution.grams =
      NamedResult(lab_texts::kMass, [&] { return ScaledByPowerOfTen(solution.milligrams, -3); });

  solution.Add(std::string(lab_texts::kMolarMass),
               LabShown(solution.molarMass, decimalMark, "g/mol"));
  solution.Add(std::string(lab_texts::kAmountOfSubstance),
               LabShown(solution.millimoles, decimalMark, "mmol"));
  if (toMass) {
    solution.Add(std::string(lab_texts::kMassToWeigh), MassText(solution, decimalMark));
    return;
  }
  const Real48& numerator = molar ? solution.millimoles : solution.milligrams;
  // Over V in the unit typed, then once to the unit asked for.
  solution.concentration = NamedResult(lab_texts::kConcentration, [&] {
    return ScaledByPowerOfTen(Real48::Store(ExtendedDiv(numerator.Load(), volume->Load())),
                              -(volumePower + concentrationPower));
  });
  solution.Add(std::string(lab_texts::kConcentration),
               LabShown(solution.concentration, decimalMark, InfoOf(input.concentrationUnit).text));
  solution.Add(std::string(lab_texts::kMass), MassText(solution, decimalMark));
}

}  // namespace

LabSolution ComputeSolution(const LabSolutionInput& input, char decimalMark) {
  LabSolution solution;
  const LabFormula formula = ExpandLabFormula(input.formula, input.masses);
  if (!formula.message.empty()) {
    solution.message = formula.message;
    return solution;
  }
  solution.notes = formula.notes;
  try {
    Compute(solution, input, formula, decimalMark);
  } catch (const FloatOverflowError& error) {
    solution.message = std::string(error.what()) + ".";
  } catch (const LabResultRefused& refused) {
    solution.message = refused.what();
  }
  if (!solution.message.empty()) {
    solution.lines.clear();
    solution.notes.clear();
  }
  return solution;
}

}  // namespace pesolab
