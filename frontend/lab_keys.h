// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's formula on the calculator itself: the formula as written turned
// into its key presses, and those keys pressed on a calculator of its own
// followed by one of the conversion keys' steps on a stored amount, so that
// every molar mass, mass and amount of the lab is the one the keys give.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "formula/mass_tables.h"
#include "frontend/lab_texts.h"
#include "numbers/real48.h"

namespace pesolab {

// The atomic weights a lab part works with, and how its message for an
// element outside the keys' 58 tells to choose the current table (the
// command line says "use --table atual").
struct LabMasses {
  MassTable table = MassTable::kProgram;
  std::string_view howToChooseCurrent = lab_texts::kChooseCurrentMasses;
};

// The choice's option for table: "do programa (58 elementos)" or "atuais
// (IUPAC, 118 elementos)", as every answer of the lab names its table.
constexpr std::string_view MassesChoiceText(MassTable table) {
  return table == MassTable::kCurrent ? lab_texts::kCurrentMasses : lab_texts::kProgramMasses;
}

struct LabFormula {
  std::vector<const CalculatorKey*> keys;
  std::string message;  // UTF-8, the command line's text for a bad formula; empty when none
  std::vector<std::string> notes;  // UTF-8: the elements without a standard atomic weight
};

// The formula (UTF-8) as the command line reads it, with the elements of masses' table.
LabFormula ExpandLabFormula(std::string_view formula, const LabMasses& masses = {});

enum class KeyedConversion { kMmolToMg, kMgToMmol };

struct KeyedResult {
  Real48 molarMass;         // as committed, at the molar-mass note
  Real48 result;            // mg for kMmolToMg, mmol for kMgToMmol
  std::string refusal;      // UTF-8: the box or fault text that stopped the keys; empty when none
  bool overflowed = false;  // the refusal is the fault of a store too large
};

// The keys, then "mmol < > mg" or "mg < >  mmol" with amount in place of a
// typed one: the same refusals (an empty formula, the amount floor, the
// formula-mass limits) and the same stored product or quotient.
KeyedResult ConvertThroughKeys(std::span<const CalculatorKey* const> keys,
                               KeyedConversion conversion, const Real48& amount, char decimalMark);

// The molar mass as "mg < >  mmol" commits it (the molar-mass key's limit):
// the conversion of 1 mg.
KeyedResult MolarMassThroughKeys(std::span<const CalculatorKey* const> keys, char decimalMark);

}  // namespace pesolab
