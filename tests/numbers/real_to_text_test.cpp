// SPDX-License-Identifier: GPL-3.0-or-later
// Writing loaded Real48 values in the 15-digit general format: the 18-digit
// scaled integer, its cut to 15 digits, and the three text shapes.
#include <gtest/gtest.h>

#include <string>

#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"

namespace pesolab {
namespace {

// Checks RealToText, which turns an Extended into decimal text, against tables of expected
// strings. The first table starts from raw Real48 bytes that are loaded before writing, the second
// varies the decimal mark, and the third builds Extended values directly because a Real48 cannot
// hold them. The rows are independent and a mismatch does not end a loop, so one run reports each
// row that differs.
struct TextCase {
  const char* what;
  // The exponent comes first, then the mantissa from its low byte up, with the sign in the top bit
  // of the last byte. For 82 00 00 00 00 A0 the exponent is 0x82 - 129 = 1, the mantissa 1.25 and
  // the sign negative, which gives -2.5. An exponent byte of 0 means zero, whatever the sign bit
  // says.
  Real48::Bytes bytes;
  // Trailing zeros are dropped. A leading digit at 10^-4 is still written plainly, while one at
  // 10^-5 takes an exponent; at the top, 1E14 just fills the 15 digits and 1E15 switches form.
  const char* text;
};

// The values the calculator shows, and the shapes around the form limits.
const TextCase kTextCases[] = {
    {"carbon", {0x84, 0x04, 0x56, 0x0E, 0x2D, 0x40}, "12.0109999999986"},
    {"hydrogen", {0x81, 0xD2, 0x00, 0xDE, 0x02, 0x01}, "1.00790000000052"},
    {"oxygen", {0x84, 0x8B, 0x6C, 0xE7, 0xFB, 0x7F}, "15.9989999999962"},
    {"water, 2 H + O", {0x85, 0x60, 0x76, 0x4F, 0x1E, 0x10}, "18.0148000000045"},
    {"carbon dioxide", {0x86, 0xC7, 0x4B, 0x37, 0x09, 0x30}, "44.00900000002"},
    {"18 / water", {0x80, 0xAB, 0xBB, 0x28, 0xCA, 0x7F}, "0.99917845327127"},
    {"1000 / water", {0x86, 0x05, 0xEA, 0x26, 0x0A, 0x5E}, "55.5099140706589"},
    {"1 / water", {0x7C, 0x98, 0x18, 0x5D, 0x5E, 0x63}, "0.0555099140706261"},
    {"0.5 * water", {0x84, 0x60, 0x76, 0x4F, 0x1E, 0x10}, "9.00740000000224"},
    {"typed 0.001", {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}, "0.000999999999999446"},
    {"typed 0.0001", {0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}, "9.9999999999989E-5"},
    {"typed 1E15", {0xB2, 0xA0, 0x31, 0xA9, 0x5F, 0x63}, "1E15"},
    {"typed 1E14", {0xAF, 0x80, 0xF4, 0x20, 0xE6, 0x35}, "100000000000000"},
    {"typed 1E38", {0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16}, "9.99999999999918E37"},
    {"one half", {0x80, 0, 0, 0, 0, 0}, "0.5"},
    {"minus two and a half", {0x82, 0, 0, 0, 0, 0xA0}, "-2.5"},
    {"zero", {0, 0, 0, 0, 0, 0}, "0"},
    {"zero with a set sign bit", {0, 0, 0, 0, 0, 0x80}, "0"},
    // 16.48152652871794998645782470703125 scales to 164815265287179500:
    // the 16th digit rounds up although the exact value would round down.
    {"double rounding", {0x85, 0xA8, 0x94, 0x2A, 0xDA, 0x03}, "16.481526528718"},
    {"one", {0x81, 0, 0, 0, 0, 0}, "1"},
    {"ten", {0x84, 0, 0, 0, 0, 0x20}, "10"},
    {"1234567890124", {0xA9, 0x66, 0x82, 0xFD, 0xB8, 0x0F}, "1234567890124"},
    {"10^17: the scaled value reaches 10^18 and is divided by ten",
     {0xB9, 0xC5, 0x2E, 0xBC, 0xA2, 0x31},
     "1E17"},
    {"smallest", {0x01, 0, 0, 0, 0, 0}, "2.93873587705572E-39"},
    {"largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "1.70141183460314E38"},
    {"most negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1.70141183460314E38"},
};

TEST(RealToTextTest, WritesTheValuesTheCalculatorShows) {
  for (const TextCase& textCase : kTextCases) {
    // Loading widens 40 significant bits to 64 and loses nothing, so 12.0109999999986 for carbon
    // shows the rounding made when 12.011 was stored.
    EXPECT_EQ(RealToText(Real48(textCase.bytes).Load(), '.'), textCase.text) << textCase.what;
  }
}

TEST(RealToTextTest, WritesTheDecimalMarkItIsGiven) {
  const struct {
    Real48::Bytes bytes;
    char decimalMark;
    // The middle dot row splits its literal because a hex escape takes in every hex digit after
    // it: written together, the 5 would become part of the escape.
    const char* text;
  } cases[] = {
      {{0x84, 0x04, 0x56, 0x0E, 0x2D, 0x40}, ',', "12,0109999999986"},
      {{0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}, ',', "9,9999999999989E-5"},
      {{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}, ',', "0,000999999999999446"},
      {{0x82, 0, 0, 0, 0, 0xA0},
       '\xB7',
       "-2\xB7"
       "5"},  // a Latin-1 middle dot
      {{0xAF, 0x80, 0xF4, 0x20, 0xE6, 0x35}, ',', "100000000000000"},
      {{0, 0, 0, 0, 0, 0}, ',', "0"},
  };
  for (const auto& textCase : cases) {
    EXPECT_EQ(RealToText(Real48(textCase.bytes).Load(), textCase.decimalMark), textCase.text);
  }
}

// Values no Real48 holds: the cut carrying past the first digit, and the
// ends of the extended range, where the digit estimate is least exact.
TEST(RealToTextTest, WritesExtendedValuesOutsideTheReal48Range) {
  const struct {
    const char* what;
    // Sign and exponent share the first word, and the significand has an explicit top bit. 0x3FFE
    // with 0xFFFFFFFFFFFFFFF0 is (2^64 - 16) / 2^64 = 1 - 2^-60.
    Extended value;
    // Zero and NaN are written without a sign even when their sign bit is set; infinity keeps its
    // minus.
    const char* text;
  } cases[] = {
      {"1 - 2^-60: fifteen nines round up to 1", ExtendedFromBits(0x3FFE, 0xFFFFFFFFFFFFFFF0u),
       "1"},
      {"eighteen nines", ExtendedFromInt64(999999999999999999), "1E18"},
      {"largest finite", ExtendedFromBits(0x7FFE, 0xFFFFFFFFFFFFFFFFu), "1.18973149535723E4932"},
      {"smallest normal", ExtendedFromBits(0x0001, 0x8000000000000000u), "3.36210314311209E-4932"},
      {"denormal 2^-16383", ExtendedFromBits(0x0000, 0x4000000000000000u),
       "1.68105157155605E-4932"},
      {"smallest denormal", ExtendedFromBits(0x0000, 1), "3.64519953188247E-4951"},
      {"negative zero", ExtendedFromBits(0x8000, 0), "0"},
      {"infinity", ExtendedFromBits(0x7FFF, 0x8000000000000000u), "Inf"},
      {"minus infinity", ExtendedFromBits(0xFFFF, 0x8000000000000000u), "-Inf"},
      {"NaN", ExtendedFromBits(0xFFFF, 0xC000000000000000u), "NaN"},
  };
  for (const auto& textCase : cases) {
    EXPECT_EQ(RealToText(textCase.value, '.'), textCase.text) << textCase.what;
  }
}

}  // namespace
}  // namespace pesolab
