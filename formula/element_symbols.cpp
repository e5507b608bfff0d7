// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/element_symbols.h"

#include <algorithm>
#include <array>

namespace pesolab {
namespace {

// In order of atomic number, up to oganesson.
constexpr std::array<std::string_view, 118> kSymbols{
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

}  // namespace

bool IsElementSymbol(std::string_view symbol) {
  return std::find(kSymbols.begin(), kSymbols.end(), symbol) != kSymbols.end();
}

bool StartsATwoLetterSymbol(char capital) {
  return std::any_of(kSymbols.begin(), kSymbols.end(), [capital](std::string_view symbol) {
    return symbol.size() == 2 && symbol.front() == capital;
  });
}

}  // namespace pesolab
