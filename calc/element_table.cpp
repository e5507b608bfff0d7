// SPDX-License-Identifier: GPL-3.0-or-later
// The element keys in the order of their control numbers. The masses are
// the stored words of the Real48 nearest to each decimal mass.
#include "calc/element_table.h"

#include <array>

#include "text/latin1_literal.h"

namespace pesolab {
namespace {

// Each row fills an ElementKey in field order. In a mass, the low byte of the first word is the
// exponent, biased by 129, and the other 40 bits hold the sign and the fraction after an implied
// 1. For Button76, 0x88 is 136, so the power is 2^7 = 128; 0x1D40 / 0x8000 is 0.228515625, and 128
// * 1.228515625 gives 157.25 exactly. A changed mass needs its three words worked out anew along
// with the decimal beside them. Control numbers have gaps (Button16 follows Button3), so a row's
// index cannot be computed from its number.
constexpr std::array kElements = std::to_array<ElementKey>({
    {"Button1", "C", "Carbono"_latin1, Real48::FromWords(0x0484, 0x0E56, 0x402D)},        // 12.011
    {"Button2", "H", "Hidrogênio"_latin1, Real48::FromWords(0xD281, 0xDE00, 0x0102)},     // 1.0079
    {"Button3", "O", "Oxigênio"_latin1, Real48::FromWords(0x8B84, 0xE76C, 0x7FFB)},       // 15.999
    {"Button16", "K", "Potássio"_latin1, Real48::FromWords(0xAC86, 0x5A1C, 0x1C64)},      // 39.098
    {"Button20", "N", "Nitrogênio"_latin1, Real48::FromWords(0x3184, 0xAC08, 0x601C)},    // 14.007
    {"Button21", "P", "Fósforo"_latin1, Real48::FromWords(0x1285, 0xC083, 0x77CA)},       // 30.974
    {"Button22", "Na", "Sódio"_latin1, Real48::FromWords(0xB885, 0x851E, 0x37EB)},        // 22.99
    {"Button23", "S", "Enxofre"_latin1, Real48::FromWords(0x0686, 0x9581, 0x0043)},       // 32.066
    {"Button24", "Ca", "Cálcio"_latin1, Real48::FromWords(0x6486, 0xDF3B, 0x204F)},       // 40.078
    {"Button25", "Mg", "Magnésio"_latin1, Real48::FromWords(0x0A85, 0xA3D7, 0x4270)},     // 24.305
    {"Button26", "Se", "Selênio"_latin1, Real48::FromWords(0xB887, 0x851E, 0x1DEB)},      // 78.96
    {"Button27", "Li", "Lítio"_latin1, Real48::FromWords(0x3183, 0xAC08, 0x5E1C)},        // 6.941
    {"Button28", "Be", "Berílio"_latin1, Real48::FromWords(0x9084, 0xF8A0, 0x1031)},      // 9.0122
    {"Button29", "F", "Flúor"_latin1, Real48::FromWords(0x8B85, 0xE76C, 0x17FB)},         // 18.998
    {"Button30", "Cl", "Cloro"_latin1, Real48::FromWords(0x6486, 0xDF3B, 0x0DCF)},        // 35.453
    {"Button31", "Br", "Bromo"_latin1, Real48::FromWords(0x8787, 0xD916, 0x1FCE)},        // 79.904
    {"Button32", "I", "Iodo"_latin1, Real48::FromWords(0xCD87, 0xCCCC, 0x7DCC)},          // 126.9
    {"Button33", "Si", "Silício"_latin1, Real48::FromWords(0x9C85, 0x20C4, 0x60B0)},      // 28.086
    {"Button34", "Ge", "Germânio"_latin1, Real48::FromWords(0x8587, 0x51EB, 0x1138)},     // 72.61
    {"Button35", "Sn", "Estanho"_latin1, Real48::FromWords(0xB887, 0x851E, 0x6D6B)},      // 118.71
    {"Button36", "Pb", "Chumbo"_latin1, Real48::FromWords(0x3388, 0x3333, 0x4F33)},       // 207.2
    {"Button37", "As", "Arsênio"_latin1, Real48::FromWords(0x4E87, 0x1062, 0x15D8)},      // 74.922
    {"Button38", "Sb", "Antimônio"_latin1, Real48::FromWords(0x5287, 0x1EB8, 0x7385)},    // 121.76
    {"Button39", "Bi", "Bismuto"_latin1, Real48::FromWords(0xAE88, 0xE147, 0x50FA)},      // 208.98
    {"Button40", "Mo", "Molibidênio"_latin1, Real48::FromWords(0x1487, 0x47AE, 0x3FE1)},  // 95.94
    {"Button41", "Sr", "Estrôncio"_latin1, Real48::FromWords(0xD787, 0x70A3, 0x2F3D)},    // 87.62
    {"Button42", "In", "Índio"_latin1, Real48::FromWords(0x3D87, 0xD70A, 0x65A3)},        // 114.82
    {"Button43", "Ni", "Níquel"_latin1, Real48::FromWords(0xC186, 0xA1CA, 0x6AC5)},       // 58.693
    {"Button44", "Pt", "Platina"_latin1, Real48::FromWords(0x4888, 0x7AE1, 0x4314)},      // 195.08
    {"Button45", "Zr", "Zircônio"_latin1, Real48::FromWords(0xC587, 0xB020, 0x3672)},     // 91.224
    {"Button47", "Co", "Cobalto"_latin1, Real48::FromWords(0x1D86, 0x645A, 0x6BBB)},      // 58.933
    {"Button48", "Pd", "Paládio"_latin1, Real48::FromWords(0x7187, 0x0A3D, 0x54D7)},      // 106.42
    {"Button49", "Nb", "Nióbio"_latin1, Real48::FromWords(0x6487, 0xDF3B, 0x39CF)},       // 92.906
    {"Button51", "Fe", "Ferro"_latin1, Real48::FromWords(0x1486, 0x47AE, 0x5F61)},        // 55.845
    {"Button52", "Hg", "Mercúrio"_latin1, Real48::FromWords(0x7188, 0x0A3D, 0x4897)},     // 200.59
    {"Button53", "Cs", "Césio"_latin1, Real48::FromWords(0x8F88, 0xF5C2, 0x04E8)},        // 132.91
    {"Button55", "Mn", "Manganês"_latin1, Real48::FromWords(0x6F86, 0x8312, 0x5BC0)},     // 54.938
    {"Button56", "Cd", "Cádmio"_latin1, Real48::FromWords(0x1F87, 0xEB85, 0x60D1)},       // 112.41
    {"Button57", "U", "Urânio"_latin1, Real48::FromWords(0x7B88, 0xAE14, 0x6E07)},        // 238.03
    {"Button59", "Cr", "Cromo"_latin1, Real48::FromWords(0x8B86, 0xE76C, 0x4FFB)},        // 51.996
    {"Button60", "Zn", "Zinco"_latin1, Real48::FromWords(0x7B87, 0xAE14, 0x02C7)},        // 65.39
    {"Button61", "Os", "Ósmio"_latin1, Real48::FromWords(0xAE88, 0xE147, 0x3E3A)},        // 190.23
    {"Button63", "B", "Boro"_latin1, Real48::FromWords(0xD184, 0xDB22, 0x2CF9)},          // 10.811
    {"Button64", "Al", "Alumínio"_latin1, Real48::FromWords(0xE585, 0x22D0, 0x57DB)},     // 26.982
    {"Button65", "W", "Tungstênio"_latin1, Real48::FromWords(0x7188, 0x0A3D, 0x37D7)},    // 183.84
    {"Button66", "Ba", "Bário"_latin1, Real48::FromWords(0x4888, 0x7AE1, 0x0954)},        // 137.33
    {"Button67", "Ti", "Titânio"_latin1, Real48::FromWords(0x1786, 0xCED9, 0x3F77)},      // 47.867
    {"Button68", "V", "Vanádio"_latin1, Real48::FromWords(0xE386, 0x9BA5, 0x4BC4)},       // 50.942
    {"Button69", "Cu", "Cobre"_latin1, Real48::FromWords(0xBE86, 0x1A9F, 0x7E2F)},        // 63.546
    {"Button70", "Ag", "Prata"_latin1, Real48::FromWords(0xD787, 0x70A3, 0x57BD)},        // 107.87
    {"Button71", "Au", "Ouro"_latin1, Real48::FromWords(0x8588, 0x51EB, 0x44F8)},         // 196.97
    {"Button72", "Ru", "Rutênio"_latin1, Real48::FromWords(0x3D87, 0xD70A, 0x4A23)},      // 101.07
    {"Button73", "Rh", "Ródio"_latin1, Real48::FromWords(0x1F87, 0xEB85, 0x4DD1)},        // 102.91
    {"Button74", "Ir", "Irídio"_latin1, Real48::FromWords(0x8588, 0x51EB, 0x4038)},       // 192.22
    {"Button75", "Eu", "Európio"_latin1, Real48::FromWords(0x5C88, 0xC28F, 0x17F5)},      // 151.96
    {"Button76", "Gd", "Gadolínio"_latin1, Real48::FromWords(0x0088, 0x0000, 0x1D40)},    // 157.25
    {"Button77", "Sc", "Escândio"_latin1, Real48::FromWords(0xFC86, 0xF1A9, 0x33D2)},     // 44.956
    {"Button78", "Ga", "Gálio"_latin1, Real48::FromWords(0x5687, 0x2D0E, 0x0B72)},        // 69.723
});
// std::to_array takes the length from the rows, so a row added or dropped without changing
// kElementCount stops the build here. The match matters beyond this table: kCalculatorKeyCount is
// 58 + 14 = 72, and BuildKeys writes one key per row into an array of that size with no bounds
// check. One row too many would write past its end. One too few would leave a last key with empty
// texts, kind kElement (the enumerator with value 0) and a null element, which the symbol look-ups
// would then dereference.
static_assert(kElements.size() == kElementCount);

}  // namespace

// Hands out a view of the one array, not a copy. The array has static storage, so the span and
// pointers to its rows stay valid for the whole run; BuildKeys relies on this when it keeps the
// address of each row in a CalculatorKey. Returning rows of a local container would leave those
// pointers dangling. Being constexpr, the array is ready before any code runs, so the call also
// works while other static objects are being set up. BuildKeys keeps the row order and its
// look-ups return the first match, so a repeated symbol would hide the later row.
std::span<const ElementKey> ElementTable() {
  return kElements;
}

}  // namespace pesolab
