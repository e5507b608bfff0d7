// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the calculator shows, in Latin-1.
#pragma once

#include <string_view>

#include "text/latin1_literal.h"

namespace pesolab::messages {

inline constexpr std::string_view kPickElementFirst = "Clíque no símbolo do elemento."_latin1;
inline constexpr std::string_view kInvalidValues = "ERRO - Valores Inválidos !"_latin1;
inline constexpr std::string_view kBlankCountIsOne =
    "Valores em branco ou zero serão considerados como 1 !"_latin1;
inline constexpr std::string_view kNoteMolarMassResult = "Anote o resultado e clique OK."_latin1;
inline constexpr std::string_view kEnterFormulaFirst = "Introduza a fórmula primeiro!"_latin1;
inline constexpr std::string_view kEnterNumbers = "Entre com valores numéricos."_latin1;
inline constexpr std::string_view kNoteMolarMass = "Anote a massa molar e clique OK."_latin1;
inline constexpr std::string_view kNoteAmountOfSubstance =
    "Anote a quantidade de matéria e clique OK."_latin1;
inline constexpr std::string_view kNoteMilligrams =
    "Anote a massa em miligramas e clique OK."_latin1;

// The notes that end a result key's work: the display then holds the result.
inline constexpr std::string_view kResultNotes[] = {kNoteMolarMassResult, kNoteMolarMass,
                                                    kNoteAmountOfSubstance, kNoteMilligrams};
constexpr bool IsResultNote(std::string_view text) {
  for (const std::string_view note : kResultNotes) {
    if (text == note) {
      return true;
    }
  }
  return false;
}

// The input box's caption: the program's own text, not the package version.
inline constexpr std::string_view kAskCaption = "Pesolab-1.1"_latin1;

// The captions of the message boxes: the toolkit's own for an information and
// an error box, the program's name for the boxes the additions open (a stopped
// paste, and on the web a fault inside a key).
inline constexpr std::string_view kInfoCaption = "Information";
inline constexpr std::string_view kErrorCaption = "Error";
inline constexpr std::string_view kProgramCaption = "Pesolab";
inline constexpr std::string_view kAskMilligrams = "Entre com a massa, em miligramas. "_latin1;
inline constexpr std::string_view kAskMillimoles =
    "Entre com a quantidade de matéria, em mmols. "_latin1;

inline constexpr std::string_view kGramsPerMole = " g/mol";
inline constexpr std::string_view kMillimoles = " mmol";
inline constexpr std::string_view kMilligrams = " mg";

}  // namespace pesolab::messages
