// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's whole state, zero-filled at start.
#pragma once

#include <cstdint>

#include "numbers/real48.h"
#include "numbers/short_string.h"

namespace pesolab {

inline constexpr std::size_t kCountTextCapacity = 13;

struct CalcState {
  std::int16_t ParseCode = 0;                 // first bad position of AmountText; 0 = valid
  Real48 AtomCount;                           // the count typed after the pending element; 0 = none
  Real48 TermMass;                            // ElementMass x AtomCount of the term being committed
  Real48 FormulaMass;                         // running molar mass of the committed terms, g/mol
  Real48 ElementMass;                         // mass of the pending element; 0 = none
  Real48 ConversionResult;                    // last conversion's result, mmol or mg
  Real48 Amount;                              // the amount typed into the input box, mg or mmol
  ShortString<kCountTextCapacity> CountText;  // typed digits, or a result's text while shown
  ShortString<kCountTextCapacity> AmountText;

  friend bool operator==(const CalcState&, const CalcState&) = default;
};

}  // namespace pesolab
