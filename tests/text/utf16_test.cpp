// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf16.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

TEST(Utf16Test, Latin1WidensUnitForUnit) {
  EXPECT_EQ(Latin1ToUtf16("Cl\xEDque \xFF\x80"), u"Cl\u00EDque \u00FF\u0080");
}

TEST(Utf16Test, Latin1KeepsWhatFitsAndMarksTheRest) {
  struct Case {
    std::u16string_view utf16;
    std::string_view latin1;
  };
  const Case kCases[] = {
      {u"", ""},
      {u"H2O \u00E9\u00FF", "H2O \xE9\xFF"},
      {u"\u20AC5", "?5"},        // the euro sign
      {u"a\U0001F600b", "a?b"},  // a pair is one character
      {u"\xD800z", "?z"},        // a lone high surrogate
      {u"z\xDC00", "z?"},        // a lone low surrogate
      {u"\xDC00\xD800", "??"},   // a pair the wrong way round
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Utf16ToLatin1(c.utf16, '?'), c.latin1) << testing::PrintToString(c.latin1);
  }
}

TEST(Utf16Test, Utf8RoundTripsEveryWellFormedCharacter) {
  const std::string_view kTexts[] = {
      "",
      "CuSO4\xC2\xB7"
      "5H2O",                     // U+00B7, two bytes
      "H\xE2\x82\x82O",           // subscript two, three bytes
      "\xF0\x9F\x98\x80",         // four bytes, a surrogate pair
      "\xF4\x8F\xBF\xBF",         // U+10FFFF, the last
      "\xEF\xBF\xBF\xE0\xA0\x80"  // U+FFFF and U+0800, the edges of three bytes
  };
  for (const std::string_view text : kTexts) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text) << testing::PrintToString(text);
  }
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(Utf16Test, MalformedTextBecomesReplacementCharacters) {
  // Each byte that starts nothing well-formed is one U+FFFD.
  EXPECT_EQ(Utf8ToUtf16("a\xC3(b"), u"a\uFFFD(b");
  EXPECT_EQ(Utf8ToUtf16("\xC1\x81"), u"\uFFFD\uFFFD");            // overlong "A"
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace pesolab
