// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/shown_number.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

struct Case {
  std::string_view text;   // as RealToText writes it
  std::string_view shown;  // what the display shows before the unit
};

TEST(ShownNumberTextTest, KeepsTheMagnitudeWithinThirteenCharacters) {
  constexpr Case kCases[] = {
      // Short texts are shown as they are.
      {"0", "0"},
      {"1E15", "1E15"},
      {"-2.5", "-2.5"},
      {"44.00900000002", "44.0090000000"},
      {"1234567890123", "1234567890123"},
      // Plain numbers whose integer part fits are cut after the 13th character.
      {"12.0109999999986", "12.0109999999"},
      {"0.000999999999999446", "0.00099999999"},
      {"1201099987.98828", "1201099987.98"},
      {"-1.00790000000052", "-1.0079000000"},
      // ... and lose a trailing decimal mark.
      {"123456789012.58", "123456789012"},
      {"1234567890123.5", "1234567890123"},
      // Exponents are kept whole; the digits make room for them.
      {"1.984343685088E-8", "1.98434368E-8"},
      {"9.9999999999989E-5", "9.99999999E-5"},
      {"9.99999999999918E37", "9.99999999E37"},
      {"-9.99999999999918E37", "-9.9999999E37"},
      {"1.70141183460469E38", "1.70141183E38"},
      {"2.93873587705572E-39", "2.9387358E-39"},
      // Trailing zeros and a lone mark go before the exponent.
      {"1.00000000000001E-5", "1E-5"},
      {"1.2300000000001E20", "1.23E20"},
      // Integer parts too long for the display switch to the exponent form.
      {"100000000000000", "1E14"},
      {"12345678901234.5", "1.23456789E13"},
      {"98765432109876", "9.87654321E13"},
      {"-1234567890123.5", "-1.2345678E12"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownNumberText(c.text), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace pesolab
