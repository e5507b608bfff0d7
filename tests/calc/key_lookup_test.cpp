// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/key_table.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

// Captions and control names are both matched with regard to case. A run of blanks or tabs counts
// as one blank and blanks at the ends are dropped, but a blank cannot be left out: "Massa   Molar"
// finds Button15 while "MassaMolar" finds nothing.
TEST(KeyLookupTest, FindsKeysByCaptionOrControl) {
  struct Case {
    std::string_view name;
    // Compared instead of the caption, because several spellings lead to one key.
    std::string_view control;  // empty: no such key
  };
  constexpr Case kCases[] = {
      {"C", "Button1"},
      {"Co", "Button47"},
      {"7", "Button10"},
      {"Limpar", "Button18"},
      {"Massa Molar", "Button15"},
      {"Massa   Molar", "Button15"},
      {"  Massa Molar ", "Button15"},
      {"mg < >  mmol", "Button17"},
      {"mg < > mmol", "Button17"},
      {"mmol < > mg", "Button46"},
      {"mmol\t<\t>\tmg", "Button46"},
      {"Button15", "Button15"},
      {"Button1", "Button1"},
      {"Button13", "Button13"},
      // Not calculator keys, or not quite their names.
      {"co", ""},
      {"CO", ""},
      {"MassaMolar", ""},
      {"massa molar", ""},
      {"mg<>mmol", ""},
      {"Button14", ""},  // the exit key
      {"Button19", ""},  // the credits key
      {"Button50", ""},
      {"button1", ""},
      {"", ""},
  };
  for (const Case& c : kCases) {
    const CalculatorKey* key = FindKeyByName(c.name);
    if (c.control.empty()) {
      EXPECT_EQ(key, nullptr) << c.name;
    } else {
      ASSERT_NE(key, nullptr) << c.name;
      EXPECT_EQ(key->control, c.control) << c.name;
    }
  }
}

// A symbol must match in full, so "A" finds no key. StartsAnElementSymbol asks less: whether some
// symbol begins with that letter, which holds for Z and not for J.
TEST(KeyLookupTest, BySymbolDigitOrControl) {
  EXPECT_EQ(ElementKeyWithSymbol("Co")->control, "Button47");
  EXPECT_EQ(ElementKeyWithSymbol("co"), nullptr);
  EXPECT_EQ(ElementKeyWithSymbol("A"), nullptr);
  EXPECT_EQ(DigitKey('0')->control, "Button13");
  EXPECT_EQ(DigitKey('x'), nullptr);
  EXPECT_EQ(KeyWithControl("Button18")->kind, KeyKind::kClear);
  EXPECT_EQ(KeyWithControl("Button99"), nullptr);
  EXPECT_TRUE(StartsAnElementSymbol('Z'));
  EXPECT_FALSE(StartsAnElementSymbol('J'));
}

}  // namespace
}  // namespace pesolab
