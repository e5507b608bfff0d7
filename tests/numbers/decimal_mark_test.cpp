// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for decimal marks: every character that can stand in a
// number's text, and every one that does not print, is refused.
#include "numbers/decimal_mark.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

TEST(IsUsableDecimalMarkTest, RefusesWhatReadsAsPartOfANumberAndWhatDoesNotPrint) {
  const struct {
    char mark;
    bool usable;
  } cases[] = {
      {'.', true},     {',', true},     {'\xB7', true},   // the middle dot
      {'\xFF', true},                                     // the last Latin-1
      {' ', false},    {'\xA0', false}, {'\xAD', false},  // blanks: no-break space, soft hyphen
      {'D', true},     {'/', true},     {'\'', true},    {'0', false},
      {'5', false},    {'9', false},    {'-', false},    {'+', false},  // signs
      {'E', false},    {'e', false},    {'\0', false},   {'\t', false},
      {'\x1F', false}, {'\x7F', false}, {'\x80', false}, {'\x85', false},  // C1 controls too
      {'\x9F', false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsableDecimalMark(c.mark), c.usable)
        << "mark 0x" << std::hex << (static_cast<unsigned>(c.mark) & 0xFF);
  }
}

}  // namespace
}  // namespace pesolab
