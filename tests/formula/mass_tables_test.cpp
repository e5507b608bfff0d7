// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/mass_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/element_table.h"
#include "formula/element_symbols.h"
#include "formula/formula_expansion.h"
#include "numbers/real48_decimal.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

const CurrentElement& Current(std::string_view symbol) {
  for (const CurrentElement& element : CurrentElements()) {
    if (element.key.symbol == symbol) {
      return element;
    }
  }
  throw std::invalid_argument(std::string(symbol));
}

// The decimal weights the keys' stored words were made from, as the old
// program's source wrote them.
struct KeyWeight {
  std::string_view symbol;
  std::string_view decimal;
};
constexpr KeyWeight kKeyWeights[] = {
    {"C", "12.011"},  {"H", "1.0079"},  {"O", "15.999"},  {"K", "39.098"},  {"N", "14.007"},
    {"P", "30.974"},  {"Na", "22.99"},  {"S", "32.066"},  {"Ca", "40.078"}, {"Mg", "24.305"},
    {"Se", "78.96"},  {"Li", "6.941"},  {"Be", "9.0122"}, {"F", "18.998"},  {"Cl", "35.453"},
    {"Br", "79.904"}, {"I", "126.9"},   {"Si", "28.086"}, {"Ge", "72.61"},  {"Sn", "118.71"},
    {"Pb", "207.2"},  {"As", "74.922"}, {"Sb", "121.76"}, {"Bi", "208.98"}, {"Mo", "95.94"},
    {"Sr", "87.62"},  {"In", "114.82"}, {"Ni", "58.693"}, {"Pt", "195.08"}, {"Zr", "91.224"},
    {"Co", "58.933"}, {"Pd", "106.42"}, {"Nb", "92.906"}, {"Fe", "55.845"}, {"Hg", "200.59"},
    {"Cs", "132.91"}, {"Mn", "54.938"}, {"Cd", "112.41"}, {"U", "238.03"},  {"Cr", "51.996"},
    {"Zn", "65.39"},  {"Os", "190.23"}, {"B", "10.811"},  {"Al", "26.982"}, {"W", "183.84"},
    {"Ba", "137.33"}, {"Ti", "47.867"}, {"V", "50.942"},  {"Cu", "63.546"}, {"Ag", "107.87"},
    {"Au", "196.97"}, {"Ru", "101.07"}, {"Rh", "102.91"}, {"Ir", "192.22"}, {"Eu", "151.96"},
    {"Gd", "157.25"}, {"Sc", "44.956"}, {"Ga", "69.723"},
};

TEST(Real48FromDecimalTest, GivesTheKeysStoredWordsFromTheirDecimalWeights) {
  ASSERT_EQ(std::size(kKeyWeights), ElementTable().size());
  for (const ElementKey& key : ElementTable()) {
    const auto weight = std::find_if(std::begin(kKeyWeights), std::end(kKeyWeights),
                                     [&](const KeyWeight& w) { return w.symbol == key.symbol; });
    ASSERT_NE(weight, std::end(kKeyWeights)) << key.symbol;
    EXPECT_EQ(Real48FromDecimal(weight->decimal), key.mass) << key.symbol;
  }
}

TEST(Real48FromDecimalTest, RoundsToNearestWithTiesAwayFromZero) {
  struct Case {
    std::string_view text;
    Real48 stored;
  };
  const Case cases[] = {
      {"0", Real48{}},
      {"1", Real48::FromWords(0x0081, 0x0000, 0x0000)},
      {"0.5", Real48::FromWords(0x0080, 0x0000, 0x0000)},
      {"97", Real48::FromWords(0x0087, 0x0000, 0x4200)},
      // 2^40 + 1 lies halfway between two Real48s: away from zero.
      {"1099511627777", Real48::FromWords(0x01A9, 0x0000, 0x0000)},
      // 2^40 + 3: halfway too, and up again (never to the even one).
      {"1099511627779", Real48::FromWords(0x02A9, 0x0000, 0x0000)},
      // 2^40 + 1 - 1/10: just under half an ulp, down.
      {"1099511627776.9", Real48::FromWords(0x00A9, 0x0000, 0x0000)},
      // 2^41 - 1: rounds up into the next binade.
      {"2199023255551", Real48::FromWords(0x00AA, 0x0000, 0x0000)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Real48FromDecimal(c.text), c.stored) << c.text;
  }
}

TEST(Real48FromDecimalTest, RefusesWhatIsNotAPlainDecimal) {
  for (const std::string_view text : {"", ".", "1.2.3", "-1", "1e3", "1,5", " 1",
                                      "12345678901234567890", "0.0000000000000000001"}) {
    EXPECT_THROW((void)Real48FromDecimal(text), std::invalid_argument) << text;
  }
}

// Published values: CIAAW 2021 standard atomic weights (the conventional
// value for an interval), the 2024 revision of gadolinium, and the mass
// number of the longest-lived isotope where there is no standard weight.
TEST(CurrentElementsTest, HoldThePublishedWeights) {
  struct Published {
    std::string_view symbol;
    int atomicNumber;
    std::string_view weight;
    WeightKind kind;
    std::string_view nameUtf8;
  };
  const Published published[] = {
      {"H", 1, "1.008", WeightKind::kConventional, "Hidrogênio"},
      {"He", 2, "4.002602", WeightKind::kStandard, "Hélio"},
      {"C", 6, "12.011", WeightKind::kConventional, "Carbono"},
      {"O", 8, "15.999", WeightKind::kConventional, "Oxigênio"},
      {"Na", 11, "22.98976928", WeightKind::kStandard, "Sódio"},
      {"Cl", 17, "35.45", WeightKind::kConventional, "Cloro"},
      {"Fe", 26, "55.845", WeightKind::kStandard, "Ferro"},
      {"Tc", 43, "97", WeightKind::kMassNumber, "Tecnécio"},
      {"Xe", 54, "131.293", WeightKind::kStandard, "Xenônio"},
      {"Gd", 64, "157.249", WeightKind::kStandard, "Gadolínio"},
      {"Pb", 82, "207.2", WeightKind::kConventional, "Chumbo"},
      {"Po", 84, "209", WeightKind::kMassNumber, "Polônio"},
      {"U", 92, "238.02891", WeightKind::kStandard, "Urânio"},
      {"Pu", 94, "244", WeightKind::kMassNumber, "Plutônio"},
      {"Og", 118, "294", WeightKind::kMassNumber, "Oganessônio"},
  };
  for (const Published& p : published) {
    const CurrentElement& element = Current(p.symbol);
    EXPECT_EQ(element.atomicNumber, p.atomicNumber) << p.symbol;
    EXPECT_EQ(element.weight, p.weight) << p.symbol;
    EXPECT_EQ(element.kind, p.kind) << p.symbol;
    EXPECT_EQ(Latin1ToUtf8(element.key.name), p.nameUtf8) << p.symbol;
    EXPECT_EQ(element.key.mass, Real48FromDecimal(p.weight)) << p.symbol;
  }
}

TEST(CurrentElementsTest, NameEveryElementOnceInOrder) {
  std::set<std::string_view> symbols;
  int expected = 1;
  for (const CurrentElement& element : CurrentElements()) {
    EXPECT_EQ(element.atomicNumber, expected++);
    EXPECT_TRUE(symbols.insert(element.key.symbol).second) << element.key.symbol;
    EXPECT_FALSE(element.key.name.empty()) << element.key.symbol;
    EXPECT_TRUE(element.key.control.empty()) << element.key.symbol;
    EXPECT_TRUE(IsElementSymbol(element.key.symbol)) << element.key.symbol;
  }
  EXPECT_EQ(expected, 119);
  // Every key's element is among them.
  for (const ElementKey& key : ElementTable()) {
    EXPECT_TRUE(symbols.contains(key.symbol)) << key.symbol;
  }
  // Elements without a standard weight carry a whole mass number.
  for (const CurrentElement& element : CurrentElements()) {
    EXPECT_EQ(element.kind == WeightKind::kMassNumber,
              element.weight.find('.') == std::string_view::npos)
        << element.key.symbol;
  }
}

TEST(CurrentElementsTest, KeysPointAtTheirElements) {
  ASSERT_EQ(CurrentElementKeys().size(), CurrentElements().size());
  for (const CalculatorKey& key : CurrentElementKeys()) {
    ASSERT_EQ(key.kind, KeyKind::kElement);
    const CurrentElement* element = CurrentElementOf(*key.element);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(key.caption, element->key.symbol);
  }
  // The program's keys are not current elements, even for the same symbol.
  for (const ElementKey& key : ElementTable()) {
    EXPECT_EQ(CurrentElementOf(key), nullptr) << key.symbol;
  }
}

TEST(MassTableTest, NamesReadBack) {
  for (const MassTable table : {MassTable::kProgram, MassTable::kCurrent}) {
    EXPECT_EQ(MassTableNamed(MassTableName(table)), table);
  }
  EXPECT_EQ(MassTableName(MassTable::kCurrent), "atual");
  EXPECT_EQ(MassTableNamed("Atual"), std::nullopt);
  EXPECT_EQ(MassTableNamed(""), std::nullopt);
}

std::vector<const CalculatorKey*> Keys(MassTable table, std::string_view formula) {
  FormulaExpander expander(table);
  std::vector<const CalculatorKey*> keys;
  const auto error = expander.Expand(formula, keys);
  EXPECT_FALSE(error) << formula;
  return keys;
}

TEST(MassTableTest, TheCurrentTableReadsEverySymbolAndNotesThoseWithoutAStandardWeight) {
  struct Case {
    std::string_view formula;
    std::vector<std::string_view> withoutStandardWeight;
  };
  const Case cases[] = {
      {"XeF4", {}},     {"Ho2O3", {}},  // holmium, never H and a stray "o"
      {"TcO4", {"Tc"}}, {"Pu(NO3)4·PuO2·Tc", {"Pu", "Tc"}},
      {"Og", {"Og"}},
  };
  for (const Case& c : cases) {
    const auto keys = Keys(MassTable::kCurrent, c.formula);
    std::vector<std::string_view> found;
    for (const CurrentElement* element : ElementsWithoutStandardWeight(keys)) {
      found.push_back(element->key.symbol);
    }
    EXPECT_EQ(found, c.withoutStandardWeight) << c.formula;
  }
  EXPECT_EQ(NoStandardWeightNote(Current("Tc")),
            "Tc não tem massa atômica padrão: usado 97, o número de massa do seu isótopo de vida "
            "mais longa");
}

TEST(MassTableTest, TheProgramsTableStillRefusesAnElementNoKeyHas) {
  FormulaExpander expander(MassTable::kProgram);
  std::vector<const CalculatorKey*> keys;
  const auto error = expander.Expand("XeF4", keys);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, FormulaErrorKind::kElementNotOnKeys);
  // And a formula of the 58 gets the keys' own keys, not current elements.
  for (const CalculatorKey* key : Keys(MassTable::kProgram, "CuSO4·5H2O")) {
    EXPECT_TRUE(key->kind != KeyKind::kElement || CurrentElementOf(*key->element) == nullptr);
  }
}

}  // namespace
}  // namespace pesolab
