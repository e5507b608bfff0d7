// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/shown_number.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "text/ascii.h"

namespace pesolab {
namespace {

constexpr char kMark = '.';

std::string_view StripTrailingZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') {
    digits.remove_suffix(1);
  }
  return digits;
}

// sign, digits (first one leading, the rest following it) and exponent text
// put together in at most kShownNumberMax characters.
std::string ExponentForm(std::string_view sign, std::string_view digits,
                         std::string_view exponent) {
  std::string result(sign);
  result += digits.substr(0, 1);
  const std::size_t fixed = result.size() + 1 + exponent.size();  // + "E"
  const std::size_t room = fixed + 1 < kShownNumberMax ? kShownNumberMax - fixed - 1 : 0;
  const std::string_view following = StripTrailingZeros(digits.substr(1).substr(0, room));
  if (!following.empty()) {
    result += kMark;
    result += following;
  }
  result += 'E';
  result += exponent;
  return result;
}

}  // namespace

// Kept on purpose (docs/ARCHITECTURE.md): the cut keeps the magnitude.
std::string ShownNumberText(std::string_view text) {
  if (text.size() <= kShownNumberMax) {
    return std::string(text);
  }

  const std::size_t signLength = !text.empty() && text.front() == '-' ? 1 : 0;
  const std::string_view sign = text.substr(0, signLength);
  const std::size_t exponentAt = text.find('E');

  if (exponentAt != std::string_view::npos) {
    // d1, then the mark and the other digits if there are any.
    const std::string_view mantissa = text.substr(signLength, exponentAt - signLength);
    std::string digits(mantissa.substr(0, 1));
    if (mantissa.size() > 2) {
      digits += mantissa.substr(2);
    }
    return ExponentForm(sign, digits, text.substr(exponentAt + 1));
  }

  const std::size_t markAt = std::min(text.find(kMark), text.size());
  if (markAt <= kShownNumberMax) {
    std::string cut(text.substr(0, kShownNumberMax));
    if (cut.back() == kMark) {
      cut.pop_back();
    }
    return cut;
  }

  // A plain number whose integer part alone is too long: all its digits, and
  // the exponent that the integer part's length gives.
  const std::string_view integerPart = text.substr(signLength, markAt - signLength);
  std::string digits(integerPart);
  if (markAt < text.size()) {
    digits += text.substr(markAt + 1);
  }
  const bool allDigits = std::all_of(digits.begin(), digits.end(), IsAsciiDigit<char>);
  if (!allDigits || integerPart.empty()) {
    return std::string(text.substr(0, kShownNumberMax));
  }
  return ExponentForm(sign, digits, std::to_string(integerPart.size() - 1));
}

std::string ShownValueText(const Real48& value, char decimalMark) {
  // Cut with "." so that no decimal mark can be mistaken for part of the number.
  std::string text = ShownNumberText(RealToText(value.Load(), kMark));
  for (char& c : text) {
    if (c == kMark) {
      c = decimalMark;
    }
  }
  return text;
}

}  // namespace pesolab
