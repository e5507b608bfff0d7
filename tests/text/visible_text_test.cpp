// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pesolab {
namespace {

struct VisibleCase {
  std::string in;
  std::string shown;
  std::size_t width;
};

TEST(VisibleTextTest, EscapesWhatWouldActOrHideAndKeepsTheRest) {
  const VisibleCase cases[] = {
      {"H2O", "H2O", 3},
      {"Ca(OH)2 · 5 H2O é", "Ca(OH)2 · 5 H2O é", 17},
      // A terminal's title, a bell, a cursor move, the NUL that ends C strings.
      {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07", 16},
      {std::string("O\0X", 3), "O\\x00X", 6},
      {"a\tb\r\nc\x7f", "a\\x09b\\x0d\\x0ac\\x7f", 19},
      // Bytes that start no character, and a sequence cut short.
      {"H\xff\xfe", "H\\xff\\xfe", 9},
      {"\xe2\x80", "\\xe2\\x80", 8},
      // C1 control CSI, bidi override, byte-order mark, soft hyphen, no-break
      // space, zero-width space, word joiner, ideographic space, tag.
      {"\xc2\x9b", "<U+009B>", 8},
      {"H\xe2\x80\xaeO", "H<U+202E>O", 10},
      {"\xef\xbb\xbf", "<U+FEFF>", 8},
      {"\xc2\xad\xc2\xa0", "<U+00AD><U+00A0>", 16},
      {"\xe2\x80\x8b\xe2\x81\xa0\xe3\x80\x80", "<U+200B><U+2060><U+3000>", 24},
      {"\xf3\xa0\x80\x81", "<U+E0001>", 9},
  };
  for (const VisibleCase& c : cases) {
    EXPECT_EQ(VisibleText(c.in), c.shown) << c.shown;
    EXPECT_EQ(VisibleWidth(c.in), c.width) << c.shown;
  }
}

TEST(VisibleTextTest, HiddenCharactersAreTheControlsFormatsAndOddBlanks) {
  for (const char32_t code :
       {0x00u, 0x1Fu, 0x7Fu, 0x85u, 0x9Fu, 0xA0u, 0xADu, 0x061Cu, 0x180Eu, 0x2007u, 0x200Du,
        0x2028u, 0x202Fu, 0x2066u, 0xFE0Fu, 0xFEFFu, 0xFFF9u, 0xE007Fu}) {
    EXPECT_TRUE(IsHiddenCharacter(code)) << std::hex << static_cast<unsigned>(code);
  }
  for (const char32_t code : {0x20u, 0x21u, 0x7Eu, 0xA1u, 0xACu, 0xAEu, 0xB7u, 0xE9u, 0x2010u,
                              0x20ACu, 0x3001u, 0xFFFDu, 0x1F600u}) {
    EXPECT_FALSE(IsHiddenCharacter(code)) << std::hex << static_cast<unsigned>(code);
  }
}

}  // namespace
}  // namespace pesolab
