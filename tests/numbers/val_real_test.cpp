// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed amount: the value on success, the position of the first
// bad character on failure, and exponents of any length.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "numbers/short_string.h"
#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

using testing_hex::Hex;
using testing_hex::X;

// Tests ValReal, which returns a value together with a position that is 0 on success. Tables of
// accepted and rejected texts both go through ExpectParse, which checks the two results as a pair.
// The later tests follow a typed amount further: cut by ShortString, parsed, then rounded to a
// Real48 by Store. The last one checks very long texts.
const Extended kZero = X(0x0000, 0);
const Extended kHalf = X(0x3FFE, 0x8000000000000000u);
// The exponent is 0x4002 - 0x3FFF = 3 and the significand 0xC8 / 0x80 = 1.5625, so the value is
// 1.5625 * 8 = 12.5.
const Extended kTwelveAndAHalf = X(0x4002, 0xC800000000000000u);

struct ParseCase {
  std::string text;
  Extended value;
  // Counts from 1. When the text ends too early it is one past the end: "1E" gives 3.
  int position;
};

// Digits may be missing on either side of the point, and even a lone point reads as zero. A $
// after the E and its sign starts a hexadecimal exponent: "1E$10" is 10^16, and $1386 is 4998, the
// largest size allowed.
const ParseCase kAccepted[] = {
    {" 5", ExtendedFromInt64(5), 0},
    {"1E5", ExtendedFromInt64(100000), 0},
    {"12.5", kTwelveAndAHalf, 0},
    {"+.5", kHalf, 0},
    {"-.5", ExtendedNegate(kHalf), 0},
    {"1.", ExtendedFromInt64(1), 0},
    {".", kZero, 0},
    {"-0", X(0x8000, 0), 0},
    {"1.e2", ExtendedFromInt64(100), 0},
    {"1e-2", X(0x3FF8, 0xA3D70A3D70A3D70Au), 0},
    {"0.5E-3", X(0x3FF4, 0x83126E978D4FDF3Bu), 0},
    {"1E$10", ExtendedFromInt64(10000000000000000), 0},
    {"1e$a", ExtendedFromInt64(10000000000), 0},
    {"1E+$A", ExtendedFromInt64(10000000000), 0},
    {"1.1E4932", X(0x7FFE, 0xECB12AED7F5875E3u), 0},
    {"1E-4998", kZero, 0},  // underflows quietly
    {"1E-$1386", kZero, 0},
    {"1E00000000000000000005", ExtendedFromInt64(100000), 0},
};

// A range error has no single bad character, so it is reported just after the exponent: "1E4999"
// has six characters and gives 7. The value is zero in each row, even when valid digits came
// first.
const ParseCase kRejected[] = {
    {"", kZero, 1},
    {"   ", kZero, 4},
    {"+", kZero, 2},
    {"abc", kZero, 1},
    {"E5", kZero, 1},
    {" -x", kZero, 3},
    {"5 ", kZero, 2},  // trailing blanks are left over
    {"1,5", kZero, 2},
    {"12,5", kZero, 3},
    {"12.5x", kZero, 5},
    {"1E2x", kZero, 4},
    {"1E", kZero, 3},
    {"1E+", kZero, 4},
    {"1E$", kZero, 4},
    {"1E$g", kZero, 4},
    {"1E-$", kZero, 5},
    {"1E4998", kZero, 7},    // beyond the extended range
    {"9.9E4932", kZero, 9},  // likewise
    {"1E4998x", kZero, 7},   // the range is checked before what is left over
    {"1E4999", kZero, 7},    // outside -4998..4998
    {"1E-5000", kZero, 8},
    {"1E-$1387", kZero, 9},
    // Long exponents are read whole: no wrap-around to a small value.
    {"1E5000", kZero, 7},
    {"1E4294967297", kZero, 13},  // 2^32 + 1, not 10
    {"1E$FFFFFFFF", kZero, 12},   // not -1
    {"1E$100000000", kZero, 13},  // 2^32, not 0
    {"1E-2147483649", kZero, 14},
    {"1E" + std::string(40, '9') + "x", kZero, 43},
};

void ExpectParse(const ParseCase& expected) {
  const ValRealResult result = ValReal(expected.text);
  EXPECT_EQ(result.position, expected.position) << '"' << expected.text << '"';
  // Comparing the bits as text tells -0 from 0, which a numeric comparison would treat as equal.
  EXPECT_EQ(Hex(result.value), Hex(expected.value)) << '"' << expected.text << '"';
}

TEST(ValRealTest, AcceptsNumbersAndGivesTheirValue) {
  for (const ParseCase& accepted : kAccepted) {
    ExpectParse(accepted);
  }
}

TEST(ValRealTest, RejectsAtTheFirstBadCharacterWithValueZero) {
  for (const ParseCase& rejected : kRejected) {
    ExpectParse(rejected);
  }
}

// Typed text, read and stored: the two roundings together.
TEST(ValRealTest, TypedAmountsStoreAsTheBytesTheCalculatorKeeps) {
  const struct {
    const char* text;
    // A Real48 keeps 40 significant bits, so from 2^40 to 2^41 it holds only even integers.
    // 1234567890123 lies in that range and is stored as 1234567890124.
    Real48::Bytes stored;
  } cases[] = {
      {"0.001", {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}},
      {"0.0001", {0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}},
      {"999.999", {0x8A, 0xB2, 0x9D, 0xEF, 0xFF, 0x79}},
      {"12.011", {0x84, 0x04, 0x56, 0x0E, 0x2D, 0x40}},
      {"1E14", {0xAF, 0x80, 0xF4, 0x20, 0xE6, 0x35}},
      {"1E15", {0xB2, 0xA0, 0x31, 0xA9, 0x5F, 0x63}},
      {"1E38", {0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16}},
      {"1234567890123", {0xA9, 0x66, 0x82, 0xFD, 0xB8, 0x0F}},
  };
  for (const auto& typed : cases) {
    const ValRealResult result = ValReal(typed.text);
    // Stops here on a failed parse, because the stored bytes would then only reflect the zero that
    // comes with an error.
    ASSERT_EQ(result.position, 0) << typed.text;
    EXPECT_EQ(Hex(Real48::Store(result.value).bytes()), Hex(typed.stored)) << typed.text;
  }
}

TEST(ValRealTest, NegativeZeroStoresAsPositiveZero) {
  const ValRealResult result = ValReal("-0");
  ASSERT_EQ(result.position, 0);
  // The parse keeps the sign of "-0"; it is Store that drops it.
  EXPECT_EQ(Real48::Store(result.value), Real48());
}

TEST(ValRealTest, TooLargeForAReal48IsStillASuccessfulParse) {
  const ValRealResult result = ValReal("1E39");
  EXPECT_EQ(result.position, 0);
  // The parse has the wider extended range, so the limit shows only on storing: 1E39 is above the
  // Real48 maximum of about 1.7E38 and throws, while 1E-39 is below the minimum of about 2.9E-39
  // and becomes zero.
  EXPECT_THROW(Real48::Store(result.value), FloatOverflowError);
  EXPECT_EQ(Real48::Store(ValReal("1E-39").value), Real48());
}

TEST(ValRealTest, TheTypedAmountIsCutToThirteenCharactersBeforeParsing) {
  const ShortString<13> amountText("1234567890.12345");
  const ValRealResult result = ValReal(amountText.view());
  EXPECT_EQ(result.position, 0);
  EXPECT_EQ(Hex(result.value), Hex(ValReal("1234567890.12").value));
  // Fixes the actual bits, since the check above would also pass if both parses were wrong in the
  // same way.
  EXPECT_EQ(Hex(result.value), "401D:932C05A43D70A3D7");
}

// Positions are 16-bit, so the reading stops after 32766 characters.
TEST(ValRealTest, LongTextsKeepTheirPositionsInSixteenBits) {
  const struct {
    std::string text;
    Extended value;
    // With 32765 blanks the next character is number 32766, the last one read, so a 7 there counts
    // and an x there is reported. One blank more and the text looks blank to its end, giving
    // 32767.
    int position;
  } cases[] = {
      {std::string(300, ' ') + "12345678901", ExtendedFromInt64(12345678901), 0},
      {std::string(300, ' '), kZero, 301},
      {std::string(32765, ' ') + "7", ExtendedFromInt64(7), 0},
      {std::string(32766, ' ') + "x", kZero, 32767},  // the x is not read
      {std::string(32765, ' ') + "x", kZero, 32766},
      // 32757 fraction digits and E-4998: a power below -32768 still gives zero.
      {"0." + std::string(32756, '0') + "1E-4998", kZero, 0},
      {"0." + std::string(32763, '0') + "1", kZero, 0},
  };
  for (const auto& parse : cases) {
    const ValRealResult result = ValReal(parse.text);
    // Reports the length because the texts themselves run to thousands of characters.
    EXPECT_EQ(result.position, parse.position) << parse.text.size() << " characters";
    EXPECT_EQ(Hex(result.value), Hex(parse.value)) << parse.text.size() << " characters";
  }
}

}  // namespace
}  // namespace pesolab
