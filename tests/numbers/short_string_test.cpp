// SPDX-License-Identifier: GPL-3.0-or-later
// Short strings cut silently: an assignment at the capacity, a
// concatenation at 255 characters, one Latin-1 character per char.
#include "numbers/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace pesolab {
namespace {

TEST(ShortStringTest, AssignmentKeepsTheFirstCharactersUpToTheCapacity) {
  const struct {
    std::string text;
    std::string kept;
  } cases[] = {
      {"", ""},
      {"12", "12"},
      {"1234567890123", "1234567890123"},                     // exactly the capacity
      {"1234567890.12345", "1234567890.12"},                  // a typed amount cut before parsing
      {"S\xE9rio \xE9 s\xE9rio!", "S\xE9rio \xE9 s\xE9rio"},  // Latin-1: one char each
  };
  for (const auto& assignment : cases) {
    ShortString<13> text;
    text = assignment.text;
    EXPECT_EQ(text.view(), assignment.kept) << assignment.text;
    EXPECT_EQ(text.size(), assignment.kept.size());
  }
}

TEST(ShortStringTest, AssigningALongerShortStringCutsItToo) {
  const std::string keyed = std::string(200, 'C') + "H4";
  const ShortString<255> display(keyed);
  const ShortString<13> count(display);
  EXPECT_EQ(count, std::string(13, 'C'));
  EXPECT_EQ(ShortString<255>(count), count);  // and a shorter one fits whole
}

TEST(ShortStringTest, ConcatenationKeepsTheFirst255Characters) {
  const std::string full(255, 'x');
  const struct {
    std::string head;
    std::string tail;
    std::string joined;
  } cases[] = {
      {"H2", "O", "H2O"},
      {"", "", ""},
      {std::string(250, 'a'), "bcdefgh", std::string(250, 'a') + "bcdef"},
      {full, "y", full},
      {std::string(300, 'x'), "y", full},  // a head too long on its own
  };
  for (const auto& concatenation : cases) {
    EXPECT_EQ(Concat(concatenation.head, concatenation.tail).view(), concatenation.joined)
        << concatenation.head.size() << " + " << concatenation.tail.size();
  }
}

// A digit typed after 13 digits: the join has 14 characters, the count
// keeps 13 of them.
TEST(ShortStringTest, AFourteenthDigitDoesNotReachAThirteenCharacterString) {
  ShortString<13> count("1234567890123");
  count = Concat(count.view(), "4");
  EXPECT_EQ(count, "1234567890123");
}

TEST(ShortStringTest, AppendStopsAtTheCapacity) {
  ShortString<5> text("ab");
  text.Append("cd");
  EXPECT_EQ(text, "abcd");
  text.Append("efg");
  EXPECT_EQ(text, "abcde");
  text.Append("h");
  EXPECT_EQ(text, "abcde");
}

// The keys refuse a symbol or digit that would not show whole.
TEST(ShortStringTest, HasRoomForTellsWhetherAnAppendWouldKeepTheWholeText) {
  const struct {
    std::size_t length;
    std::string tail;
    bool room;
  } cases[] = {
      {0, "", true},     {0, "abcde", true}, {0, "abcdef", false}, {3, "ab", true},
      {3, "abc", false}, {5, "", true},      {5, "a", false},
  };
  for (const auto& check : cases) {
    const ShortString<5> text(std::string(check.length, 'x'));
    EXPECT_EQ(text.HasRoomFor(check.tail), check.room) << check.length << " + " << check.tail;
  }
}

}  // namespace
}  // namespace pesolab
