// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/reaction_amount.h"

#include <array>
#include <vector>

#include "frontend/lab_quantity.h"
#include "frontend/lab_texts.h"
#include "frontend/reaction_texts.h"
#include "text/ascii.h"

namespace pesolab {
namespace {

struct AmountUnit {
  std::string_view text;
  bool byMass;
  int powerOfTen;  // to mg, or to mmol
};

constexpr std::array<AmountUnit, 5> kAmountUnits = {{
    {"mg", true, 0},
    {"g", true, 3},
    {"kg", true, 6},
    {"mmol", false, 0},
    {"mol", false, 3},
}};

// A number and the unit after it, as typed.
struct Quantity {
  std::string_view number;
  std::string_view unit;
};

bool StartsNumber(char c) {
  return IsAsciiDigit(c) || c == '.' || c == ',';
}

// "0,1 mol/L 25 mL" -> {"0,1", "mol/L"}, {"25", "mL"}: a number runs over
// digits, marks and an exponent; its unit runs to the next number.
std::vector<Quantity> Quantities(std::string_view text) {
  std::vector<Quantity> quantities;
  std::size_t at = 0;
  while (true) {
    text = TrimBlanks(text.substr(at));
    if (text.empty()) {
      return quantities;
    }
    std::size_t end = 0;
    while (end < text.size()) {
      const char c = text[end];
      const bool exponent =
          (c == 'e' || c == 'E') && end > 0 && end + 1 < text.size() &&
          (IsAsciiDigit(text[end + 1]) || text[end + 1] == '-' || text[end + 1] == '+');
      const bool sign =
          (c == '-' || c == '+') && (end == 0 || text[end - 1] == 'e' || text[end - 1] == 'E');
      if (!StartsNumber(c) && !exponent && !sign) {
        break;
      }
      ++end;
    }
    std::size_t unitEnd = end;
    while (unitEnd < text.size() && !IsAsciiDigit(text[unitEnd])) {
      ++unitEnd;
    }
    // A mark or a sign that begins the next number belongs to it.
    while (unitEnd > end && unitEnd < text.size() && StartsNumber(text[unitEnd - 1]) &&
           !IsAsciiDigit(text[unitEnd - 1])) {
      --unitEnd;
    }
    quantities.push_back({text.substr(0, end), TrimBlanks(text.substr(end, unitEnd - end))});
    at = unitEnd;
    if (unitEnd == 0) {
      return quantities;
    }
  }
}

ReactionAmountRead Refused(std::string_view field, std::string_view text) {
  return {std::nullopt, false, lab_texts::FieldMessage(field, text)};
}

const AmountUnit* AmountUnitOf(std::string_view text) {
  for (const AmountUnit& unit : kAmountUnits) {
    if (unit.text == text) {
      return &unit;
    }
  }
  return nullptr;
}

ReactionAmountRead Solution(std::string_view field, const Quantity& first, const Quantity& second,
                            char decimalMark) {
  const std::optional<LabUnit> firstUnit = LabUnitFromText(first.unit);
  const std::optional<LabUnit> secondUnit = LabUnitFromText(second.unit);
  if (!firstUnit || !secondUnit) {
    return Refused(field, lab_texts::kUnknownUnit);
  }
  const bool volumeFirst = InfoOf(*firstUnit).kind == LabUnitKind::kVolume;
  const Quantity& concentration = volumeFirst ? second : first;
  const Quantity& volume = volumeFirst ? first : second;
  const LabUnitInfo& concentrationUnit = InfoOf(volumeFirst ? *secondUnit : *firstUnit);
  const LabUnitInfo& volumeUnit = InfoOf(volumeFirst ? *firstUnit : *secondUnit);
  if (!IsConcentration(concentrationUnit.kind) || volumeUnit.kind != LabUnitKind::kVolume) {
    return Refused(field, reaction_texts::kSolutionNeedsBoth);
  }
  const LabRead c = ReadLabField(field, concentration.number, decimalMark);
  if (!c.value) {
    return {std::nullopt, false, c.message};
  }
  const LabRead v = ReadLabField(field, volume.number, decimalMark);
  if (!v.value) {
    return {std::nullopt, false, v.message};
  }
  const Real48 product =
      ScaledByPowerOfTen(Real48::Store(ExtendedMul(c.value->Load(), v.value->Load())),
                         concentrationUnit.powerOfTen + volumeUnit.powerOfTen);
  return {product, concentrationUnit.kind == LabUnitKind::kMassConcentration, {}};
}

}  // namespace

ReactionAmountRead ReadReactionAmount(std::string_view field, std::string_view utf8,
                                      char decimalMark) {
  const std::vector<Quantity> quantities = Quantities(utf8);
  if (quantities.empty() || quantities.size() > 2) {
    return Refused(field, quantities.empty() ? reaction_texts::kMissingUnit
                                             : reaction_texts::kSolutionNeedsBoth);
  }
  for (const Quantity& quantity : quantities) {
    if (quantity.number.empty()) {
      return {std::nullopt, false, ReadLabField(field, quantity.number, decimalMark).message};
    }
    if (quantity.unit.empty()) {
      return Refused(field, reaction_texts::kMissingUnit);
    }
  }
  try {
    if (quantities.size() == 2) {
      return Solution(field, quantities[0], quantities[1], decimalMark);
    }
    const AmountUnit* unit = AmountUnitOf(quantities[0].unit);
    if (unit == nullptr) {
      return Refused(field, LabUnitFromText(quantities[0].unit) ? reaction_texts::kSolutionNeedsBoth
                                                                : lab_texts::kUnknownUnit);
    }
    const LabRead read = ReadLabField(field, quantities[0].number, decimalMark);
    if (!read.value) {
      return {std::nullopt, false, read.message};
    }
    return {ScaledByPowerOfTen(*read.value, unit->powerOfTen), unit->byMass, {}};
  } catch (const FloatOverflowError&) {
    return Refused(field, lab_texts::kTooLarge);
  }
}

}  // namespace pesolab
