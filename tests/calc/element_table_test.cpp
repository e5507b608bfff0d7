// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/element_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "calc/key_table.h"
#include "numbers/number_text.h"
#include "numbers/uint128.h"
#include "tests/support/hex_text.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

using testing_hex::Hex;

// The arithmetic's own 128-bit integer, so that this builds where the
// compiler has none.
UInt128 AbsoluteDifference(UInt128 a, UInt128 b) {
  return a < b ? b - a : a - b;
}

struct Row {
  std::string_view control;
  std::string_view symbol;
  std::string_view name;
  std::string_view decimal;  // the atomic mass as published
  std::string_view bytes;    // the Real48 the program has always stored for it
};

constexpr Row kExpected[] = {
    {"Button1", "C", "Carbono"_latin1, "12.011", "84 04 56 0E 2D 40"},
    {"Button2", "H", "Hidrogênio"_latin1, "1.0079", "81 D2 00 DE 02 01"},
    {"Button3", "O", "Oxigênio"_latin1, "15.999", "84 8B 6C E7 FB 7F"},
    {"Button16", "K", "Potássio"_latin1, "39.098", "86 AC 1C 5A 64 1C"},
    {"Button20", "N", "Nitrogênio"_latin1, "14.007", "84 31 08 AC 1C 60"},
    {"Button21", "P", "Fósforo"_latin1, "30.974", "85 12 83 C0 CA 77"},
    {"Button22", "Na", "Sódio"_latin1, "22.99", "85 B8 1E 85 EB 37"},
    {"Button23", "S", "Enxofre"_latin1, "32.066", "86 06 81 95 43 00"},
    {"Button24", "Ca", "Cálcio"_latin1, "40.078", "86 64 3B DF 4F 20"},
    {"Button25", "Mg", "Magnésio"_latin1, "24.305", "85 0A D7 A3 70 42"},
    {"Button26", "Se", "Selênio"_latin1, "78.96", "87 B8 1E 85 EB 1D"},
    {"Button27", "Li", "Lítio"_latin1, "6.941", "83 31 08 AC 1C 5E"},
    {"Button28", "Be", "Berílio"_latin1, "9.0122", "84 90 A0 F8 31 10"},
    {"Button29", "F", "Flúor"_latin1, "18.998", "85 8B 6C E7 FB 17"},
    {"Button30", "Cl", "Cloro"_latin1, "35.453", "86 64 3B DF CF 0D"},
    {"Button31", "Br", "Bromo"_latin1, "79.904", "87 87 16 D9 CE 1F"},
    {"Button32", "I", "Iodo"_latin1, "126.9", "87 CD CC CC CC 7D"},
    {"Button33", "Si", "Silício"_latin1, "28.086", "85 9C C4 20 B0 60"},
    {"Button34", "Ge", "Germânio"_latin1, "72.61", "87 85 EB 51 38 11"},
    {"Button35", "Sn", "Estanho"_latin1, "118.71", "87 B8 1E 85 6B 6D"},
    {"Button36", "Pb", "Chumbo"_latin1, "207.2", "88 33 33 33 33 4F"},
    {"Button37", "As", "Arsênio"_latin1, "74.922", "87 4E 62 10 D8 15"},
    {"Button38", "Sb", "Antimônio"_latin1, "121.76", "87 52 B8 1E 85 73"},
    {"Button39", "Bi", "Bismuto"_latin1, "208.98", "88 AE 47 E1 FA 50"},
    {"Button40", "Mo", "Molibidênio"_latin1, "95.94", "87 14 AE 47 E1 3F"},
    {"Button41", "Sr", "Estrôncio"_latin1, "87.62", "87 D7 A3 70 3D 2F"},
    {"Button42", "In", "Índio"_latin1, "114.82", "87 3D 0A D7 A3 65"},
    {"Button43", "Ni", "Níquel"_latin1, "58.693", "86 C1 CA A1 C5 6A"},
    {"Button44", "Pt", "Platina"_latin1, "195.08", "88 48 E1 7A 14 43"},
    {"Button45", "Zr", "Zircônio"_latin1, "91.224", "87 C5 20 B0 72 36"},
    {"Button47", "Co", "Cobalto"_latin1, "58.933", "86 1D 5A 64 BB 6B"},
    {"Button48", "Pd", "Paládio"_latin1, "106.42", "87 71 3D 0A D7 54"},
    {"Button49", "Nb", "Nióbio"_latin1, "92.906", "87 64 3B DF CF 39"},
    {"Button51", "Fe", "Ferro"_latin1, "55.845", "86 14 AE 47 61 5F"},
    {"Button52", "Hg", "Mercúrio"_latin1, "200.59", "88 71 3D 0A 97 48"},
    {"Button53", "Cs", "Césio"_latin1, "132.91", "88 8F C2 F5 E8 04"},
    {"Button55", "Mn", "Manganês"_latin1, "54.938", "86 6F 12 83 C0 5B"},
    {"Button56", "Cd", "Cádmio"_latin1, "112.41", "87 1F 85 EB D1 60"},
    {"Button57", "U", "Urânio"_latin1, "238.03", "88 7B 14 AE 07 6E"},
    {"Button59", "Cr", "Cromo"_latin1, "51.996", "86 8B 6C E7 FB 4F"},
    {"Button60", "Zn", "Zinco"_latin1, "65.39", "87 7B 14 AE C7 02"},
    {"Button61", "Os", "Ósmio"_latin1, "190.23", "88 AE 47 E1 3A 3E"},
    {"Button63", "B", "Boro"_latin1, "10.811", "84 D1 22 DB F9 2C"},
    {"Button64", "Al", "Alumínio"_latin1, "26.982", "85 E5 D0 22 DB 57"},
    {"Button65", "W", "Tungstênio"_latin1, "183.84", "88 71 3D 0A D7 37"},
    {"Button66", "Ba", "Bário"_latin1, "137.33", "88 48 E1 7A 54 09"},
    {"Button67", "Ti", "Titânio"_latin1, "47.867", "86 17 D9 CE 77 3F"},
    {"Button68", "V", "Vanádio"_latin1, "50.942", "86 E3 A5 9B C4 4B"},
    {"Button69", "Cu", "Cobre"_latin1, "63.546", "86 BE 9F 1A 2F 7E"},
    {"Button70", "Ag", "Prata"_latin1, "107.87", "87 D7 A3 70 BD 57"},
    {"Button71", "Au", "Ouro"_latin1, "196.97", "88 85 EB 51 F8 44"},
    {"Button72", "Ru", "Rutênio"_latin1, "101.07", "87 3D 0A D7 23 4A"},
    {"Button73", "Rh", "Ródio"_latin1, "102.91", "87 1F 85 EB D1 4D"},
    {"Button74", "Ir", "Irídio"_latin1, "192.22", "88 85 EB 51 38 40"},
    {"Button75", "Eu", "Európio"_latin1, "151.96", "88 5C 8F C2 F5 17"},
    {"Button76", "Gd", "Gadolínio"_latin1, "157.25", "88 00 00 00 40 1D"},
    {"Button77", "Sc", "Escândio"_latin1, "44.956", "86 FC A9 F1 D2 33"},
    {"Button78", "Ga", "Gálio"_latin1, "69.723", "87 56 0E 2D 72 0B"},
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

TEST(ElementTableTest, EveryRowHoldsItsControlSymbolNameAndStoredMass) {
  const auto table = ElementTable();
  ASSERT_EQ(table.size(), std::size(kExpected));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kExpected[i].control);
    EXPECT_EQ(table[i].control, kExpected[i].control);
    EXPECT_EQ(table[i].symbol, kExpected[i].symbol);
    EXPECT_EQ(table[i].name, kExpected[i].name);
    EXPECT_EQ(Hex(table[i].mass), kExpected[i].bytes);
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
