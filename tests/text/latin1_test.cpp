// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/latin1.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

// Checks the strict and the replacing conversion from UTF-8 to Latin-1, the way back, and UTF-8
// validity. The strict conversion refuses a whole text with nullopt, while the replacing one marks
// what it cannot convert and goes on.
TEST(TextEncodingTest, Utf8ToLatin1TakesOnlyValidTextUpToU00FF) {
  struct Case {
    std::string_view utf8;
    std::optional<std::string> latin1;
  };
  const Case kCases[] = {
      {"", ""},
      {"H2O 1000", "H2O 1000"},
      {"Cl\xC3\xADque", "Cl\xEDque"},
      {"\xC2\x80\xC3\xBF", "\x80\xFF"},
      {"\xC4\x80", std::nullopt},          // U+0100
      {"\xE2\x82\xAC", std::nullopt},      // the euro sign
      {"\xF0\x9F\x98\x80", std::nullopt},  // beyond the basic plane
      {"\xC3", std::nullopt},              // cut short
      {"\xC3(", std::nullopt},             // not a continuation
      {"\xC1\x81", std::nullopt},          // overlong "A"
      {"\x80", std::nullopt},              // stray continuation
      {"\xFF", std::nullopt},
  };
  for (const Case& c : kCases) {
    // Empty input must give an empty string, which differs from nullopt.
    EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << testing::PrintToString(c.utf8);
  }
}

TEST(TextEncodingTest, ReplacingConversionMarksEachCharacterLatin1Lacks) {
  // The euro sign's three bytes give one mark, and so does the stray FF. The literal is split
  // because "a" would otherwise extend the \xFF escape.
  EXPECT_EQ(Utf8ToLatin1Replacing("5\xE2\x82\xAC\xC3\xA9\xFF"
                                  "a",
                                  '?'),
            "5?\xE9?a");
}

// The euro sign is valid here although Utf8ToLatin1 refuses it.
TEST(TextEncodingTest, Utf8ValidityFollowsTheStandard) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  constexpr Case kCases[] = {
      {"", true},
      {"abc", true},
      {"\xE2\x82\xAC", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xE0\x80\xAF", false},      // overlong
      {"\xE2\x82", false},          // cut short
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
  }
}

TEST(TextEncodingTest, Latin1RoundTripsThroughUtf8) {
  std::string all;
  // Starting at 0 puts a NUL inside the text, so both conversions must go by length.
  for (int c = 0; c < 256; ++c) {
    all += static_cast<char>(c);
  }
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
}

}  // namespace
}  // namespace pesolab
