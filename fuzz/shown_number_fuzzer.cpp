// SPDX-License-Identifier: GPL-3.0-or-later
// The 13-character text shown for any Real48 (six arbitrary bytes): it keeps
// the number's magnitude, and it follows the cutting rules — a text that
// fits is shown as it is, a plain number whose integer part fits is cut after
// its 13th character, anything else is written in exponent form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/shown_number.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/real48_input.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "tests/support/to_double.h"

namespace pesolab::fuzz {
namespace {

constexpr std::size_t kShownMax = 13;
// A shown number keeps at least 7 significant digits ("-1.234567E-38").
constexpr double kRelativeError = 1e-6;

void CheckShownNumber(const Real48& stored) {
  const Extended value = stored.Load();
  const std::string text = RealToText(value, '.');
  const std::string shown = ShownNumberText(text);

  Require(!shown.empty() && shown.size() <= kShownMax, "a shown number has 1 to 13 characters");
  if (text.size() <= kShownMax) {
    Require(shown == text, "a text that fits is shown as it is");
  } else {
    const std::size_t exponentAt = text.find('E');
    const std::size_t integerLength = std::min(text.find('.'), text.size());
    if (exponentAt == std::string::npos && integerLength <= kShownMax) {
      std::string cut = text.substr(0, kShownMax);
      if (cut.back() == '.') {
        cut.pop_back();
      }
      Require(shown == cut, "a plain number whose integer part fits is cut after 13 characters");
    } else {
      const std::size_t shownExponent = shown.find('E');
      Require(shownExponent != std::string::npos, "any other number is shown in exponent form");
      const std::string_view mantissa = std::string_view(shown).substr(0, shownExponent);
      Require(mantissa.back() != '0' || mantissa.find('.') == std::string_view::npos,
              "the exponent form drops trailing zeros");
      Require(mantissa.back() != '.', "the exponent form drops a trailing mark");
    }
  }

  const ValRealResult back = ValReal(shown);
  Require(back.position == 0, "the shown number reads back");
  const double magnitude = ToDouble(value);
  Require(std::fabs(ToDouble(back.value) - magnitude) <= std::fabs(magnitude) * kRelativeError,
          "the shown number keeps the value's magnitude");
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto value = pesolab::fuzz::Real48FromInput(data, size)) {
    pesolab::fuzz::CheckShownNumber(*value);
  }
  return 0;
}
