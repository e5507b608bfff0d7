// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/mass_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "numbers/real48_decimal.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

struct Row {
  int atomicNumber;
  std::string_view symbol;
  std::string_view name;  // Latin-1
  std::string_view weight;
  WeightKind kind;
};

// Generated from data/elements.tsv at configure time.
constexpr std::array kRows = std::to_array<Row>({
#include "element_rows.inc"
});
static_assert(kRows.size() == 118);

// Every weight becomes a Real48 here, at compile time: a weight that is not a
// plain decimal does not build.
constexpr std::array<CurrentElement, kRows.size()> kElements = [] {
  std::array<CurrentElement, kRows.size()> elements{};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    elements[i] =
        CurrentElement{row.atomicNumber, row.weight, row.kind,
                       ElementKey{{}, row.symbol, row.name, Real48FromDecimal(row.weight)}};
  }
  return elements;
}();

constexpr std::array<CalculatorKey, kElements.size()> kKeys = [] {
  std::array<CalculatorKey, kElements.size()> keys{};
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    keys[i] = CalculatorKey{{}, kElements[i].key.symbol, KeyKind::kElement, &kElements[i].key};
  }
  return keys;
}();

}  // namespace

std::string_view MassTableName(MassTable table) {
  return table == MassTable::kCurrent ? "atual" : "programa";
}

std::optional<MassTable> MassTableNamed(std::string_view name) {
  for (const MassTable table : {MassTable::kProgram, MassTable::kCurrent}) {
    if (name == MassTableName(table)) {
      return table;
    }
  }
  return std::nullopt;
}

std::span<const CurrentElement> CurrentElements() {
  return kElements;
}

std::span<const CalculatorKey> CurrentElementKeys() {
  return kKeys;
}

const CurrentElement* CurrentElementOf(const ElementKey& element) {
  const auto found = std::find_if(kElements.begin(), kElements.end(),
                                  [&](const CurrentElement& e) { return &e.key == &element; });
  return found == kElements.end() ? nullptr : &*found;
}

std::vector<const CurrentElement*> ElementsWithoutStandardWeight(
    std::span<const CalculatorKey* const> keys) {
  std::vector<const CurrentElement*> found;
  for (const CalculatorKey* key : keys) {
    if (key->kind != KeyKind::kElement) {
      continue;
    }
    const CurrentElement* element = CurrentElementOf(*key->element);
    if (element != nullptr && element->kind == WeightKind::kMassNumber &&
        std::find(found.begin(), found.end(), element) == found.end()) {
      found.push_back(element);
    }
  }
  return found;
}

std::string NoStandardWeightNote(const CurrentElement& element) {
  std::string note(element.key.symbol);
  note += " não tem massa atômica padrão: usado ";
  note += element.weight;
  note += ", o número de massa do seu isótopo de vida mais longa";
  return note;
}

}  // namespace pesolab
