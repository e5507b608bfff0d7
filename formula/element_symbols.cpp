// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/element_symbols.h"

#include <algorithm>

#include "formula/mass_tables.h"

namespace pesolab {

bool IsElementSymbol(std::string_view symbol) {
  const auto elements = CurrentElements();
  return std::any_of(elements.begin(), elements.end(), [symbol](const CurrentElement& element) {
    return element.key.symbol == symbol;
  });
}

bool StartsATwoLetterSymbol(char capital) {
  const auto elements = CurrentElements();
  return std::any_of(elements.begin(), elements.end(), [capital](const CurrentElement& element) {
    const std::string_view symbol = element.key.symbol;
    return symbol.size() == 2 && symbol.front() == capital;
  });
}

}  // namespace pesolab
