// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/element_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "calc/key_table.h"
#include "numbers/number_text.h"
#include "numbers/uint128.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

// The arithmetic's own 128-bit integer, so that this builds where the
// compiler has none.
UInt128 AbsoluteDifference(UInt128 a, UInt128 b) {
  return a < b ? b - a : a - b;
}

// The keys as published: control, symbol, Portuguese name and the atomic
// mass in decimal. The stored masses are not copied here: each must be the
// Real48 nearest to its decimal, which the tests work out on their own.
struct Row {
  std::string_view control;
  std::string_view symbol;
  std::string_view name;
  std::string_view decimal;
};

constexpr Row kExpected[] = {
    {"Button1", "C", "Carbono"_latin1, "12.011"},
    {"Button2", "H", "Hidrogênio"_latin1, "1.0079"},
    {"Button3", "O", "Oxigênio"_latin1, "15.999"},
    {"Button16", "K", "Potássio"_latin1, "39.098"},
    {"Button20", "N", "Nitrogênio"_latin1, "14.007"},
    {"Button21", "P", "Fósforo"_latin1, "30.974"},
    {"Button22", "Na", "Sódio"_latin1, "22.99"},
    {"Button23", "S", "Enxofre"_latin1, "32.066"},
    {"Button24", "Ca", "Cálcio"_latin1, "40.078"},
    {"Button25", "Mg", "Magnésio"_latin1, "24.305"},
    {"Button26", "Se", "Selênio"_latin1, "78.96"},
    {"Button27", "Li", "Lítio"_latin1, "6.941"},
    {"Button28", "Be", "Berílio"_latin1, "9.0122"},
    {"Button29", "F", "Flúor"_latin1, "18.998"},
    {"Button30", "Cl", "Cloro"_latin1, "35.453"},
    {"Button31", "Br", "Bromo"_latin1, "79.904"},
    {"Button32", "I", "Iodo"_latin1, "126.9"},
    {"Button33", "Si", "Silício"_latin1, "28.086"},
    {"Button34", "Ge", "Germânio"_latin1, "72.61"},
    {"Button35", "Sn", "Estanho"_latin1, "118.71"},
    {"Button36", "Pb", "Chumbo"_latin1, "207.2"},
    {"Button37", "As", "Arsênio"_latin1, "74.922"},
    {"Button38", "Sb", "Antimônio"_latin1, "121.76"},
    {"Button39", "Bi", "Bismuto"_latin1, "208.98"},
    {"Button40", "Mo", "Molibidênio"_latin1, "95.94"},
    {"Button41", "Sr", "Estrôncio"_latin1, "87.62"},
    {"Button42", "In", "Índio"_latin1, "114.82"},
    {"Button43", "Ni", "Níquel"_latin1, "58.693"},
    {"Button44", "Pt", "Platina"_latin1, "195.08"},
    {"Button45", "Zr", "Zircônio"_latin1, "91.224"},
    {"Button47", "Co", "Cobalto"_latin1, "58.933"},
    {"Button48", "Pd", "Paládio"_latin1, "106.42"},
    {"Button49", "Nb", "Nióbio"_latin1, "92.906"},
    {"Button51", "Fe", "Ferro"_latin1, "55.845"},
    {"Button52", "Hg", "Mercúrio"_latin1, "200.59"},
    {"Button53", "Cs", "Césio"_latin1, "132.91"},
    {"Button55", "Mn", "Manganês"_latin1, "54.938"},
    {"Button56", "Cd", "Cádmio"_latin1, "112.41"},
    {"Button57", "U", "Urânio"_latin1, "238.03"},
    {"Button59", "Cr", "Cromo"_latin1, "51.996"},
    {"Button60", "Zn", "Zinco"_latin1, "65.39"},
    {"Button61", "Os", "Ósmio"_latin1, "190.23"},
    {"Button63", "B", "Boro"_latin1, "10.811"},
    {"Button64", "Al", "Alumínio"_latin1, "26.982"},
    {"Button65", "W", "Tungstênio"_latin1, "183.84"},
    {"Button66", "Ba", "Bário"_latin1, "137.33"},
    {"Button67", "Ti", "Titânio"_latin1, "47.867"},
    {"Button68", "V", "Vanádio"_latin1, "50.942"},
    {"Button69", "Cu", "Cobre"_latin1, "63.546"},
    {"Button70", "Ag", "Prata"_latin1, "107.87"},
    {"Button71", "Au", "Ouro"_latin1, "196.97"},
    {"Button72", "Ru", "Rutênio"_latin1, "101.07"},
    {"Button73", "Rh", "Ródio"_latin1, "102.91"},
    {"Button74", "Ir", "Irídio"_latin1, "192.22"},
    {"Button75", "Eu", "Európio"_latin1, "151.96"},
    {"Button76", "Gd", "Gadolínio"_latin1, "157.25"},
    {"Button77", "Sc", "Escândio"_latin1, "44.956"},
    {"Button78", "Ga", "Gálio"_latin1, "69.723"},
};

// Twice the distance between the Real48 and the decimal, in units of 10^-k
// times the Real48's unit in the last place: the value is the nearest Real48
// exactly when this is below 10^k.
UInt128 TwiceDistanceScaled(const Real48& value, std::string_view decimal, UInt128& powerOfTen) {
  const Real48::Bytes& b = value.bytes();
  std::uint64_t significand = std::uint64_t{1} << 39;
  for (int i = 5; i >= 1; --i) {
    significand |= static_cast<std::uint64_t>(i == 5 ? b[i] & 0x7F : b[i]) << (8 * (i - 1));
  }
  UInt128 digits = 0;
  powerOfTen = 1;
  bool fraction = false;
  for (char c : decimal) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction) {
      powerOfTen = powerOfTen * 10;
    }
  }
  // value = significand * 2^(e - 168); decimal = digits / 10^k.
  const int shift = 168 - b[0];
  const UInt128 difference = AbsoluteDifference(powerOfTen * significand, digits << shift);
  return difference + difference;
}

TEST(ElementTableTest, EveryRowHoldsItsControlSymbolAndName) {
  const auto table = ElementTable();
  ASSERT_EQ(table.size(), std::size(kExpected));
  ASSERT_EQ(table.size(), kElementCount);
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kExpected[i].control);
    EXPECT_EQ(table[i].control, kExpected[i].control);
    EXPECT_EQ(table[i].symbol, kExpected[i].symbol);
    EXPECT_EQ(table[i].name, kExpected[i].name);
  }
}

// What every row must be, whatever its values: a symbol of one capital and
// at most one small letter, each symbol and control once, the controls in
// ascending number, a name and a positive mass.
TEST(ElementTableTest, RowsAreWellFormedUniqueAndInControlOrder) {
  std::set<std::string_view> symbols;
  int lastNumber = 0;
  for (const ElementKey& key : ElementTable()) {
    SCOPED_TRACE(key.control);
    ASSERT_TRUE(key.symbol.size() == 1 || key.symbol.size() == 2);
    EXPECT_TRUE(key.symbol[0] >= 'A' && key.symbol[0] <= 'Z');
    if (key.symbol.size() == 2) {
      EXPECT_TRUE(key.symbol[1] >= 'a' && key.symbol[1] <= 'z');
    }
    EXPECT_TRUE(symbols.insert(key.symbol).second);
    ASSERT_EQ(key.control.substr(0, 6), "Button");
    const int number = std::stoi(std::string(key.control.substr(6)));
    EXPECT_GT(number, lastNumber);
    lastNumber = number;
    EXPECT_FALSE(key.name.empty());
    EXPECT_GT(key.mass.bytes()[0], 0) << "a zero mass";
    EXPECT_EQ(key.mass.bytes()[5] & 0x80, 0) << "a negative mass";
  }
}

TEST(ElementTableTest, EveryStoredMassIsTheReal48NearestToItsDecimal) {
  for (const ElementKey& key : ElementTable()) {
    SCOPED_TRACE(key.control);
    const Row* row = nullptr;
    for (const Row& candidate : kExpected) {
      if (candidate.control == key.control) {
        row = &candidate;
      }
    }
    ASSERT_NE(row, nullptr);
    UInt128 powerOfTen = 0;
    EXPECT_LT(TwiceDistanceScaled(key.mass, row->decimal, powerOfTen), powerOfTen);
    // Typing the decimal gives the same Real48.
    EXPECT_EQ(Real48::Store(ValReal(row->decimal).value), key.mass);
  }
}

TEST(ElementTableTest, NamesAreLatin1) {
  // "Índio": one byte per letter, the accented capital I is 0xCD.
  const ElementKey& indium = ElementTable()[26];
  ASSERT_EQ(indium.control, "Button42");
  EXPECT_EQ(indium.name, std::string_view("\xCD"
                                          "ndio"));
}

TEST(KeyTableTest, ControlsAndCaptionsAreUniqueAndNameTheirKind) {
  struct Expected {
    std::string_view control;
    std::string_view caption;
    KeyKind kind;
    char digit;
  };
  constexpr Expected kNonElementKeys[] = {
      {"Button4", "1", KeyKind::kDigit, '1'},
      {"Button5", "2", KeyKind::kDigit, '2'},
      {"Button6", "3", KeyKind::kDigit, '3'},
      {"Button7", "4", KeyKind::kDigit, '4'},
      {"Button8", "5", KeyKind::kDigit, '5'},
      {"Button9", "6", KeyKind::kDigit, '6'},
      {"Button10", "7", KeyKind::kDigit, '7'},
      {"Button11", "8", KeyKind::kDigit, '8'},
      {"Button12", "9", KeyKind::kDigit, '9'},
      {"Button13", "0", KeyKind::kDigit, '0'},
      {"Button18", "Limpar", KeyKind::kClear, 0},
      {"Button15", "Massa Molar", KeyKind::kMolarMass, 0},
      {"Button17", "mg < >  mmol", KeyKind::kMgToMmol, 0},
      {"Button46", "mmol < > mg", KeyKind::kMmolToMg, 0},
  };
  std::set<std::string_view> controls;
  std::set<std::string_view> captions;
  std::size_t elements = 0;
  std::size_t others = 0;
  for (const CalculatorKey& key : CalculatorKeys()) {
    SCOPED_TRACE(key.control);
    EXPECT_TRUE(controls.insert(key.control).second);
    EXPECT_TRUE(captions.insert(key.caption).second);
    if (key.kind == KeyKind::kElement) {
      ASSERT_NE(key.element, nullptr);
      EXPECT_EQ(key.control, key.element->control);
      EXPECT_EQ(key.caption, key.element->symbol);
      ++elements;
      continue;
    }
    ASSERT_LT(others, std::size(kNonElementKeys));
    const Expected& expected = kNonElementKeys[others++];
    EXPECT_EQ(key.control, expected.control);
    EXPECT_EQ(key.caption, expected.caption);
    EXPECT_EQ(key.kind, expected.kind);
    EXPECT_EQ(key.digit, expected.digit);
  }
  EXPECT_EQ(elements, ElementTable().size());
  EXPECT_EQ(others, std::size(kNonElementKeys));
}

}  // namespace
}  // namespace pesolab
