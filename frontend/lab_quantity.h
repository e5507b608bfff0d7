// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's quantities: the units a field can be in, and a field's text read
// into a stored value the way the input box reads an amount, with either
// "." or "," as the decimal mark.
//
// Every unit is a power of ten of its kind's base unit: mol/L for molar
// concentrations, g/L for mass concentrations (mg/mL is the same, and
// % (m/v), grams per 100 mL, is 10 g/L), mL for volumes and mg for masses.
// A value goes to its base unit, and back, through ScaleByPowerOfTen (exact
// for these powers) and one store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

enum class LabUnitKind { kMolarConcentration, kMassConcentration, kVolume, kMass };

enum class LabUnit {
  kMolPerLiter,
  kMillimolPerLiter,
  kMicromolPerLiter,
  kGramPerLiter,
  kMilligramPerMilliliter,
  kPercentMassPerVolume,
  kLiter,
  kMilliliter,
  kMicroliter,
  kGram,
  kMilligram,
};

struct LabUnitInfo {
  LabUnit unit;
  std::string_view text;   // UTF-8, as shown after a number: "µmol/L"
  std::string_view ascii;  // as typed on the command line: "umol/L"
  LabUnitKind kind;
  std::int16_t powerOfTen;  // a value in this unit times 10^powerOfTen is in the base unit
};

// Every unit, grouped by kind, each kind's base unit first.
std::span<const LabUnitInfo> LabUnits();
const LabUnitInfo& InfoOf(LabUnit unit);
// Either spelling, as LabUnits gives it; "%" for % (m/v) too.
std::optional<LabUnit> LabUnitFromText(std::string_view utf8);
bool IsConcentration(LabUnitKind kind);

// Store(value x 10^powerOfTen) through ScaleByPowerOfTen; the value itself for 0.
Real48 ScaledByPowerOfTen(const Real48& value, int powerOfTen);
// The same with a unit's power: to the base unit, or with -powerOfTen back.
Real48 ToBaseUnit(const Real48& value, LabUnit unit);
Real48 FromBaseUnit(const Real48& base, LabUnit unit);

// A result the lab cannot give: one too large to store, or one so small it
// stores as 0 (a value no field takes, so no answer either). The message
// names the quantity.
class LabResultRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The refusal of quantity's result, too large or (tooLarge false) too small.
[[noreturn]] void RefuseResult(std::string_view quantity, bool tooLarge);

// The value compute() stores, or LabResultRefused naming quantity when it
// overflows the store or comes out as 0.
template <class Compute>
Real48 NamedResult(std::string_view quantity, Compute&& compute) {
  Real48 value;
  try {
    value = compute();
  } catch (const FloatOverflowError&) {
    RefuseResult(quantity, true);
  }
  if (value.IsZero()) {
    RefuseResult(quantity, false);
  }
  return value;
}

// A field's value, or the message that names the field.
struct LabRead {
  std::optional<Real48> value;
  std::string message;  // UTF-8
};

// The text (UTF-8) with blanks around it ignored and "," read as ".",
// parsed as the input box's text is (ValReal) and stored. Refused: a text
// that is not a number ("Entre com valores numéricos."), a value not above
// zero, a value not above the input box's floor 0.001, one too large to store.
// decimalMark writes the floor in the message.
LabRead ReadLabField(std::string_view field, std::string_view utf8, char decimalMark);

// Without the blanks (spaces, tabs, line ends) around it.
std::string_view TrimBlanks(std::string_view text);

// Blank: nothing but blanks, which some parts take for "not given".
bool IsBlankField(std::string_view utf8);

// A stored value as the display writes a result (13 characters, decimalMark
// as the mark), in UTF-8, then a blank and the unit when there is one.
std::string LabShown(const Real48& value, char decimalMark, std::string_view unit = {});

}  // namespace pesolab
