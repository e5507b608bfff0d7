#include "frontend/lab_solution.h"

#include "calc/limits.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_texts.h"
#include "numbers/number_text.h"

namespace pesolab {
namespace {

const Extended kThousand = ExtendedFromInt64(1000);

// A field of the given kind, in its base unit.
std::optional<Real48> ReadInBase(LabSolution& solution, std::string_view field,
                                 std::string_view text, LabUnit unit, char decimalMark) {
  LabRead read = ReadLabField(field, text, decimalMark);
  if (!read.value) {
    solution.message = std::move(read.message);
    return std::nullopt;
  }
  return ToBaseUnit(*read.value, unit);
}

bool Failed(LabSolution& solution, const KeyedResult& keyed) {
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
  std::optional<Real48> given =
      toMass ? ReadInBase(solution, lab_texts::kConcentration, input.concentration,
                          input.concentrationUnit, decimalMark)
             : ReadInBase(solution, lab_texts::kMass, input.mass, input.massUnit, decimalMark);
  if (!given) {
    return;
  }
  const std::optional<Real48> volume =
      ReadInBase(solution, lab_texts::kVolume, input.volume, input.volumeUnit, decimalMark);
  if (!volume) {
    return;
  }
  if (toMass && molar) {
    solution.millimoles = Real48::Store(ExtendedMul(given->Load(), volume->Load()));
    const KeyedResult keyed = ConvertThroughKeys(formula.keys, KeyedConversion::kMmolToMg,
                                                 solution.millimoles, decimalMark);
    if (Failed(solution, keyed)) {
      return;
    }
    solution.milligrams = keyed.result;
  } else {
    solution.milligrams =
        toMass ? Real48::Store(ExtendedMul(given->Load(), volume->Load())) : *given;
    const KeyedResult keyed = ConvertThroughKeys(formula.keys, KeyedConversion::kMgToMmol,
                                                 solution.milligrams, decimalMark);
    if (Failed(solution, keyed)) {
      return;
    }
    solution.millimoles = keyed.result;
  }
  solution.grams = Real48::Store(ScaleByPowerOfTen(solution.milligrams.Load(), -3));

  solution.Add(std::string(lab_texts::kMolarMass),
               LabShown(solution.molarMass, decimalMark, "g/mol"));
  solution.Add(std::string(lab_texts::kAmountOfSubstance),
               LabShown(solution.millimoles, decimalMark, "mmol"));
  if (toMass) {
    solution.Add(std::string(lab_texts::kMassToWeigh), MassText(solution, decimalMark));
    return;
  }
  const Real48& numerator = molar ? solution.millimoles : solution.milligrams;
  const Real48 base = Real48::Store(ExtendedDiv(numerator.Load(), volume->Load()));
  solution.concentration = FromBaseUnit(base, input.concentrationUnit);
  solution.Add(std::string(lab_texts::kConcentration),
               LabShown(solution.concentration, decimalMark, InfoOf(input.concentrationUnit).text));
  solution.Add(std::string(lab_texts::kMass), MassText(solution, decimalMark));
}

}  // namespace

LabSolution ComputeSolution(const LabSolutionInput& input, char decimalMark) {
  LabSolution solution;
  const LabFormula formula = ExpandLabFormula(input.formula);
  if (!formula.message.empty()) {
    solution.message = formula.message;
    return solution;
  }
  try {
    Compute(solution, input, formula, decimalMark);
  } catch (const FloatOverflowError& error) {
    solution.message = std::string(error.what()) + ".";
  }
  if (!solution.message.empty()) {
    solution.lines.clear();
  }
  return solution;
}

}  // namespace pesolab
