// SPDX-License-Identifier: GPL-3.0-or-later
// The strict UTF-8 decoder: each well-formed length, and each way a byte
// sequence can pretend to be a character it is not.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pesolab {
namespace {

TEST(DecodeUtf8CharTest, TakesWellFormedCharactersAndRefusesEveryOtherForm) {
  const struct {
    std::string_view text;
    std::size_t at;
    char32_t code;
    std::size_t length;  // 0: malformed
  } cases[] = {
      {"A", 0, U'A', 1},
      {"\x7F", 0, 0x7F, 1},
      {"\xC2\x80", 0, 0x80, 2},  // the shortest two-byte form
      {"\xC3\xBF", 0, 0xFF, 2},  // the last Latin-1 character
      {"\xDF\xBF", 0, 0x7FF, 2},
      {"\xE0\xA0\x80", 0, 0x800, 3},   // the shortest three-byte form
      {"\xE2\x82\xAC", 0, 0x20AC, 3},  // the euro sign
      {"\xF0\x90\x80\x80", 0, 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4},
      {"x\xC3\xA9y", 1, 0xE9, 2},     // from the middle of a text
      {"\xC0\xAC", 0, 0, 0},          // overlong ",", two bytes
      {"\xC1\xBF", 0, 0, 0},          // overlong, two bytes
      {"\xE0\x80\xAC", 0, 0, 0},      // overlong ",", three bytes
      {"\xE0\x9F\xBF", 0, 0, 0},      // overlong U+07FF
      {"\xF0\x80\x80\xAC", 0, 0, 0},  // overlong ",", four bytes
      {"\xF0\x8F\xBF\xBF", 0, 0, 0},  // overlong U+FFFF
      {"\xED\xA0\x80", 0, 0, 0},      // a surrogate
      {"\xED\xBF\xBF", 0, 0, 0},      // the last surrogate
      {"\xF4\x90\x80\x80", 0, 0, 0},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0, 0},
      {"\xC3", 0, 0, 0},  // cut short
      {"\xE2\x82", 0, 0, 0},
      {"\xC3(", 0, 0, 0},  // not a continuation
      {"\xE2\x28\xAC", 0, 0, 0},
      {"\x80", 0, 0, 0},  // a stray continuation
      {"\xFF", 0, 0, 0},
      {"A", 1, 0, 0},  // past the end
  };
  for (const auto& c : cases) {
    const Utf8Char decoded = DecodeUtf8Char(c.text, c.at);
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.text) << " at " << c.at;
    if (c.length != 0) {
      EXPECT_EQ(decoded.code, c.code) << testing::PrintToString(c.text);
    }
  }
}

// Every well-formed length, written and read back; what UTF-8 cannot carry
// becomes U+FFFD.
TEST(Utf8Test, AppendsEachCodeAndReadsItBack) {
  for (const char32_t code : {U'H', U'\u00B7', U'\u2082', U'\U0001F600', U'\u007F', U'\u0080'}) {
    std::string text;
    AppendUtf8(text, code);
    const Utf8Char decoded = DecodeUtf8Char(text, 0);
    EXPECT_EQ(decoded.code, code);
    EXPECT_EQ(decoded.length, text.size());
  }
  for (const char32_t bad : {char32_t{0xD800}, char32_t{0x110000}}) {
    std::string text;
    AppendUtf8(text, bad);
    EXPECT_EQ(text, "\uFFFD");
  }
}

// Each byte that starts no character is one U+FFFD; the characters around
// it stay whole.
TEST(Utf8Test, MalformedBytesEachBecomeOneReplacementCharacter) {
  const struct {
    std::string_view text;
    std::string_view replaced;
  } cases[] = {
      {"H2O", "H2O"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"caf\xE9", "caf\xEF\xBF\xBD"},
      {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short: two bytes, two characters
      {"\xC3(x", "\xEF\xBF\xBD(x"},
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // the character itself stays one
      {"a\xFF\xC3\xA9\x80", "a\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithReplacementCharacters(c.text), c.replaced) << testing::PrintToString(c.text);
  }
  const Utf8Char bad = DecodeUtf8CharOrReplacement("\xE2\x82", 0);
  EXPECT_EQ(bad.code, kReplacementCharacter);
  EXPECT_EQ(bad.length, 1u);
}

TEST(Utf8Test, TrimsWhiteSpaceAtEitherEndOnly) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {"  a b  ", "a b"},
      {"\t\r\n\v\fa\r", "a"},
      {"\xC2\xA0Pa\xC3\xADs\xE2\x80\x83", "Pa\xC3\xADs"},  // no-break and em spaces
      {"\xE3\x80\x80x\xE2\x80\xA8", "x"},                  // ideographic space, line separator
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},                  // a zero-width space is no white space
      {"x\xA0", "x\xA0"},                                  // nor a stray byte
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << testing::PrintToString(c.text);
  }
}

// Backspace takes back a whole character, however many bytes it has.
TEST(Utf8Test, LastCharStartSkipsTheContinuationBytes) {
  const struct {
    std::string_view text;
    std::size_t start;
  } cases[] = {
      {"", 0},
      {"a", 0},
      {"ab", 1},
      {"a\xC3\xA9", 1},
      {"\xC3\xA9", 0},
      {"H\xE2\x87\x8C", 1},
      {"x\xF0\x9F\x98\x80", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastCharStart(c.text), c.start) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace pesolab
