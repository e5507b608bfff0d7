// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_quantity.h"

#include <algorithm>

#include "calc/limits.h"
#include "calc/messages.h"
#include "calc/shown_number.h"
#include "frontend/lab_texts.h"
#include "numbers/number_text.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

using enum LabUnit;
using enum LabUnitKind;

constexpr LabUnitInfo kUnits[] = {
    {kMolPerLiter, "mol/L", "mol/L", kMolarConcentration, 0},
    {kMillimolPerLiter, "mmol/L", "mmol/L", kMolarConcentration, -3},
    {kMicromolPerLiter, "µmol/L", "umol/L", kMolarConcentration, -6},
    {kGramPerLiter, "g/L", "g/L", kMassConcentration, 0},
    {kMilligramPerMilliliter, "mg/mL", "mg/mL", kMassConcentration, 0},
    {kPercentMassPerVolume, "% (m/v)", "%", kMassConcentration, 1},
    {kMilliliter, "mL", "mL", kVolume, 0},
    {kLiter, "L", "L", kVolume, 3},
    {kMicroliter, "µL", "uL", kVolume, -3},
    {kMilligram, "mg", "mg", kMass, 0},
    {kGram, "g", "g", kMass, 3},
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

LabRead Refused(std::string_view field, std::string_view text) {
  return {std::nullopt, lab_texts::FieldMessage(field, text)};
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::span<const LabUnitInfo> LabUnits() {
  return kUnits;
}

const LabUnitInfo& InfoOf(LabUnit unit) {
  return *std::find_if(std::begin(kUnits), std::end(kUnits),
                       [&](const LabUnitInfo& info) { return info.unit == unit; });
}

std::optional<LabUnit> LabUnitFromText(std::string_view utf8) {
  const std::string_view text = TrimBlanks(utf8);
  for (const LabUnitInfo& info : kUnits) {
    if (text == info.text || text == info.ascii) {
      return info.unit;
    }
  }
  return std::nullopt;
}

bool IsConcentration(LabUnitKind kind) {
  return kind == kMolarConcentration || kind == kMassConcentration;
}

Real48 ScaledByPowerOfTen(const Real48& value, int powerOfTen) {
  if (powerOfTen == 0) {
    return value;
  }
  return Real48::Store(ScaleByPowerOfTen(value.Load(), static_cast<std::int16_t>(powerOfTen)));
}

Real48 ToBaseUnit(const Real48& value, LabUnit unit) {
  return ScaledByPowerOfTen(value, InfoOf(unit).powerOfTen);
}

Real48 FromBaseUnit(const Real48& base, LabUnit unit) {
  return ScaledByPowerOfTen(base, -InfoOf(unit).powerOfTen);
}

void RefuseResult(std::string_view quantity, bool tooLarge) {
  throw LabResultRefused(lab_texts::FieldMessage(
      quantity, tooLarge ? lab_texts::kResultTooLarge : lab_texts::kResultTooSmall));
}

bool IsBlankField(std::string_view utf8) {
  return TrimBlanks(utf8).empty();
}

LabRead ReadLabField(std::string_view field, std::string_view utf8, char decimalMark) {
  std::string typed = Utf8ToLatin1Replacing(TrimBlanks(utf8), '?');
  std::replace(typed.begin(), typed.end(), ',', '.');
  const ValRealResult parsed = ValReal(typed);
  if (typed.empty() || parsed.position != 0) {
    return Refused(field, Latin1ToUtf8(messages::kEnterNumbers));
  }
  Real48 value;
  try {
    value = Real48::Store(parsed.value);
  } catch (const FloatOverflowError&) {
    return Refused(field, lab_texts::kTooLarge);
  }
  const Extended loaded = value.Load();
  if (ExtendedLessEqual(loaded, kZero)) {
    return Refused(field, lab_texts::kNotPositive);
  }
  if (ExtendedLessEqual(loaded, kAmountFloor)) {
    const std::string floor = std::string("0") + decimalMark + "001";
    return Refused(field, lab_texts::BelowFloor(Latin1ToUtf8(floor)));
  }
  return {value, {}};
}

std::string LabShown(const Real48& value, char decimalMark, std::string_view unit) {
  std::string shown = Latin1ToUtf8(ShownValueText(value, decimalMark));
  if (!unit.empty()) {
    shown += ' ';
    shown += unit;
  }
  return shown;
}

}  // namespace pesolab
