// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_dilution.h"

#include "calc/limits.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_texts.h"

namespace pesolab {
namespace {

constexpr std::string_view kNames[kDilutionValues] = {lab_texts::kC1, lab_texts::kV1,
                                                      lab_texts::kC2, lab_texts::kV2};

bool IsUnknown(std::string_view text) {
  return IsBlankField(text) || text == "?";
}

bool IsConcentrationSlot(std::size_t slot) {
  return slot % 2 == 0;
}

Real48 Product(const Real48& a, const Real48& b) {
  return Real48::Store(ExtendedMul(a.Load(), b.Load()));
}

Real48 Quotient(const Real48& a, const Real48& b) {
  return Real48::Store(ExtendedDiv(a.Load(), b.Load()));
}

void Compute(LabDilution& dilution, const LabDilutionInput& input, char decimalMark) {
  std::size_t unknowns = 0;
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    if (IsUnknown(input.values[i])) {
      dilution.found = i;
      ++unknowns;
    }
    const LabUnitKind kind = InfoOf(input.units[i]).kind;
    const bool fits = IsConcentrationSlot(i) ? IsConcentration(kind) : kind == LabUnitKind::kVolume;
    if (!fits) {
      dilution.message = lab_texts::FieldMessage(kNames[i], lab_texts::kWrongUnitKind);
      return;
    }
  }
  if (unknowns != 1) {
    dilution.message = lab_texts::kDilutionOneBlank;
    return;
  }
  std::array<Real48, kDilutionValues> base{};
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    if (i == dilution.found) {
      continue;
    }
    LabRead read = ReadLabField(kNames[i], input.values[i], decimalMark);
    if (!read.value) {
      dilution.message = std::move(read.message);
      return;
    }
    base[i] = NamedResult(kNames[i], [&] { return ToBaseUnit(*read.value, input.units[i]); });
  }

  // The concentration whose kind rules, and the other one, which is given.
  const std::size_t ruling = IsConcentrationSlot(dilution.found) ? dilution.found : 0;
  const std::size_t other = 2 - ruling;
  const LabUnitKind rulingKind = InfoOf(input.units[ruling]).kind;
  if (rulingKind != InfoOf(input.units[other]).kind) {
    const LabFormula formula = ExpandLabFormula(input.formula, input.masses);
    if (!formula.message.empty() || formula.keys.empty()) {
      dilution.message =
          formula.message.empty() ? std::string(lab_texts::kDilutionNeedsFormula) : formula.message;
      return;
    }
    const KeyedResult keyed = MolarMassThroughKeys(formula.keys, decimalMark);
    if (!keyed.refusal.empty()) {
      dilution.message = keyed.refusal;
      return;
    }
    base[other] = NamedResult(kNames[other], [&] {
      return rulingKind == LabUnitKind::kMassConcentration ? Product(base[other], keyed.molarMass)
                                                           : Quotient(base[other], keyed.molarMass);
    });
    dilution.Add(std::string(lab_texts::kMolarMass),
                 LabShown(keyed.molarMass, decimalMark, "g/mol"));
    dilution.notes = formula.notes;
  }

  // C2 above C1 is a concentration, not a dilution: refused. With a
  // concentration asked for, C2 > C1 exactly when V1 > V2.
  const bool volumeFound = !IsConcentrationSlot(dilution.found);
  const std::size_t before = volumeFound ? 0 : 3;
  const std::size_t after = volumeFound ? 2 : 1;
  if (ExtendedLess(base[before].Load(), base[after].Load())) {
    dilution.message = lab_texts::kDilutionConcentrates;
    return;
  }
  const bool noSolvent = !ExtendedLess(base[after].Load(), base[before].Load());

  // The complete side's product over the other value of the unknown's side.
  const std::size_t side = dilution.found < 2 ? 0 : 2;
  const std::size_t complete = 2 - side;
  const std::size_t partner = side + (1 - (dilution.found - side));
  const std::string_view foundName = kNames[dilution.found];
  const Real48 product =
      NamedResult(foundName, [&] { return Product(base[complete], base[complete + 1]); });
  const Real48 found = NamedResult(foundName, [&] { return Quotient(product, base[partner]); });
  base[dilution.found] = found;
  dilution.value =
      NamedResult(foundName, [&] { return FromBaseUnit(found, input.units[dilution.found]); });
  dilution.Add(std::string(kNames[dilution.found]),
               LabShown(dilution.value, decimalMark, InfoOf(input.units[dilution.found]).text));
  const Real48 solvent = Real48::Store(ExtendedSub(base[3].Load(), base[1].Load()));
  if (noSolvent) {
    dilution.Add(std::string(lab_texts::kSolventToAdd), std::string(lab_texts::kNoSolventToAdd));
  } else if (ExtendedLess(kZero, solvent.Load())) {
    const Real48 solventShown = NamedResult(lab_texts::kSolventToAdd,
                                            [&] { return FromBaseUnit(solvent, input.units[3]); });
    dilution.Add(std::string(lab_texts::kSolventToAdd),
                 LabShown(solventShown, decimalMark, InfoOf(input.units[3]).text));
  }
}

}  // namespace

LabDilution ComputeDilution(const LabDilutionInput& input, char decimalMark) {
  LabDilution dilution;
  try {
    Compute(dilution, input, decimalMark);
  } catch (const FloatOverflowError& error) {
    dilution.message = std::string(error.what()) + ".";
  } catch (const LabResultRefused& refused) {
    dilution.message = refused.what();
  }
  if (!dilution.message.empty()) {
    dilution.lines.clear();
    dilution.notes.clear();
  }
  return dilution;
}

}  // namespace pesolab
