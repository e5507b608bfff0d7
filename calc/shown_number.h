// SPDX-License-Identifier: GPL-3.0-or-later
// How a number's text is cut to the 13 characters shown for a result,
// keeping the number's magnitude.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

inline constexpr std::size_t kShownNumberMax = 13;

// text is RealToText written with "." as the decimal mark. At most 13
// characters come back: the text itself when it fits; a plain number cut
// after its 13th character when its integer part fits (a trailing mark
// dropped); otherwise the exponent form with as many digits as fit and the
// whole exponent ("1.984343685088E-8" shows as "1.98434368E-8").
std::string ShownNumberText(std::string_view text);

// A stored value as a result shows it, without its unit: its text cut as
// above, with decimalMark as the mark.
std::string ShownValueText(const Real48& value, char decimalMark);

}  // namespace pesolab
