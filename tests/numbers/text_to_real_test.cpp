// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a count's digits, and any other text, with the decimal mark: what
// is accepted, the value read, and what is not a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

using testing_hex::Hex;
using testing_hex::X;

struct ReadCase {
  std::string text;
  char decimalMark;
  Extended expected;
};

const ReadCase kReadCases[] = {
    // What the digit keys put in a count.
    {"1234567890123", '.', ExtendedFromInt64(1234567890123)},
    {"9999999999999", '.', ExtendedFromInt64(9999999999999)},
    {"007", '.', ExtendedFromInt64(7)},
    {"0", '.', X(0x0000, 0)},
    // Nineteen digits are still exact; after that each step rounds, which
    // may differ from the nearest value (...4B).
    {"9999999999999999999", '.', X(0x403E, 0x8AC7230489E7FFFFu)},
    {"67071635982607948077", '.', X(0x4040, 0xE8B394642FE9E64Cu)},
    // Sign, blanks, the decimal mark and the exponent.
    {"  42  ", '.', ExtendedFromInt64(42)},
    {"+5", '.', ExtendedFromInt64(5)},
    {"-5", '.', ExtendedFromInt64(-5)},
    {"-0", '.', X(0x8000, 0)},
    {"12.5", '.', X(0x4002, 0xC800000000000000u)},
    {"12,5", ',', X(0x4002, 0xC800000000000000u)},
    {".", '.', X(0x0000, 0)},
    {"0.01", '.', X(0x3FF8, 0xA3D70A3D70A3D70Au)},
    {"1e-2", '.', X(0x3FF8, 0xA3D70A3D70A3D70Au)},
    {"1.25E+1", '.', X(0x4002, 0xC800000000000000u)},
    {"0.000000000000000000001", '.', X(0x3FB9, 0x971DA05074DA7BEFu)},
    // Exponent digits are read until their value reaches 500.
    {"1E500", '.', X(0x467B, 0xF9B2FF649B8695D8u)},
    {"1E0500", '.', X(0x467B, 0xF9B2FF649B8695D8u)},
    {"1E-4990", '.', X(0x0000, 0)},
    // Only 63 characters are looked at: the 64th and later do not count.
    {std::string(63, '1') + "999", '.', X(0x40CD, 0x8A4A0ADF49D23DC0u)},
    {std::string("1").append(62, ' ').append("x"), '.', ExtendedFromInt64(1)},
};

TEST(TextToRealTest, ReadsTheValueStepByStep) {
  for (const ReadCase& read : kReadCases) {
    EXPECT_EQ(Hex(TextToReal(read.text, read.decimalMark)), Hex(read.expected))
        << '"' << read.text << '"';
  }
}

TEST(TextToRealTest, RaisesAConversionErrorForWhatIsNotANumber) {
  const struct {
    std::string text;
    char decimalMark;
  } notNumbers[] = {
      {"", '.'},
      {"   ", '.'},
      {"+", '.'},
      {"- 5", '.'},
      {"E5", '.'},
      {"abc", '.'},
      {"12.5", ','},
      {"12,5", '.'},
      {"1 2", '.'},
      {"5\t", '.'},
      {"1E", '.'},
      {"1E+", '.'},
      {"1E5000", '.'},  // reading stops at 500, so the last 0 is left over
      {"1E4990", '.'},  // beyond the extended range
      {std::string(62, ' ') + "x", '.'},
  };
  for (const auto& notNumber : notNumbers) {
    EXPECT_THROW(TextToReal(notNumber.text, notNumber.decimalMark), ConversionError)
        << '"' << notNumber.text << '"';
  }
}

TEST(TextToRealTest, ConversionErrorQuotesTheText) {
  try {
    TextToReal("12x", '.');
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "\"12x\" is not a number");
  }
}

}  // namespace
}  // namespace pesolab
