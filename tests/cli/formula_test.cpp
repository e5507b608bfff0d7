#include "cli/formula.h"

#include <gtest/gtest.h>

#include <string>

namespace pesolab {
namespace {

// The captions of the presses, joined by blanks.
std::string Presses(const std::vector<const CalculatorKey*>& keys) {
  std::string text;
  for (const CalculatorKey* key : keys) {
    if (!text.empty()) {
      text += ' ';
    }
    text += key->caption;
  }
  return text;
}

TEST(FormulaKeysTest, TypesSymbolsAndDigitsAsKeys) {
  struct Case {
    std::string_view formula;
    std::size_t badPosition;
    std::string_view presses;  // those before the bad character, if any
  };
  constexpr Case kCases[] = {
      {"H2O", 0, "H 2 O"},  {"C6H12O6", 0, "C 6 H 1 2 O 6"},
      {"Co", 0, "Co"},      {"CO", 0, "C O"},
      {"NaCl", 0, "Na Cl"}, {"Sc2", 0, "Sc 2"},
      {"", 0, ""},          {"2H", 0, "2 H"},  // keyed as typed; the calculator refuses the digit
      {"H2o", 3, "H 2"},    {"Ho", 2, "H"},    // no holmium key: H, then a stray "o"
      {"Xe", 1, ""},        {"NaCl2Xe", 6, "Na Cl 2"},
      {"H 2", 2, "H"},      {"H2O\xC3\xA9", 4, "H 2 O"},
      {"\xFF", 1, ""},
  };
  const FormulaKeys formulaKeys;
  std::vector<const CalculatorKey*> keys;
  for (const Case& c : kCases) {
    EXPECT_EQ(formulaKeys.Parse(c.formula, keys), c.badPosition) << c.formula;
    EXPECT_EQ(Presses(keys), c.presses) << c.formula;
  }
}

}  // namespace
}  // namespace pesolab
