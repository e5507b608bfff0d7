// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between Extended values and text.
//
// RealToText writes the 15-digit general format (an 18-digit scaled integer
// cut to 15 digits, so the last digit may differ from correct rounding);
// TextToReal reads the digits typed for a count; ValReal reads a typed amount
// and reports the position of the first bad character. Texts are Latin-1.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/extended.h"

namespace pesolab {

// x * 10^k with the rounding of the power-of-ten table.
Extended ScaleByPowerOfTen(Extended x, std::int16_t k);

// At most 21 characters; decimalMark separates the integer and fraction digits.
// Infinities and NaNs, which no Real48 holds, are written "Inf", "-Inf", "NaN".
std::string RealToText(Extended x, char decimalMark);

// Raised by TextToReal for a text that is not a number.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Looks at the first 63 characters only; an exponent needs at least one digit.
Extended TextToReal(std::string_view text, char decimalMark);

struct ValRealResult {
  Extended value;         // zero when position is not 0
  std::int16_t position;  // 0 on success, else the 1-based position of the failure
};

// Always reads "." as the decimal point, whatever the decimal mark. Reads at
// most the first 32766 characters, so that every position fits.
ValRealResult ValReal(std::string_view text);

}  // namespace pesolab
