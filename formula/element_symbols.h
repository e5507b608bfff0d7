// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols of every element there is, beyond the 58 on the keys: a
// formula that names one of the others is refused by name rather than read
// as other letters ("He" is helium, not an unknown "e" after hydrogen).
#pragma once

#include <string_view>

namespace pesolab {

// Whether symbol (case as written: "He", "Y") is an element's symbol.
bool IsElementSymbol(std::string_view symbol);

// Whether some element's two-letter symbol starts with capital: on a key
// (Al) or not (Xe, Dy), so that a small letter after it can be read with it.
bool StartsATwoLetterSymbol(char capital);

}  // namespace pesolab
