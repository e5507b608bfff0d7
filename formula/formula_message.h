// SPDX-License-Identifier: GPL-3.0-or-later
// The words for a formula that cannot be read, UTF-8, the same on the
// command line, in the desktop program's boxes and notes and on the page.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_expansion.h"

namespace pesolab {

// The character of utf8 that starts at offset as a message names it: quoted
// ("\"x\""), or, when it would not show, by its escape ("o caractere
// invisível <U+00A0>", "o caractere de controle \x09").
std::string NamedCharacter(std::string_view utf8, std::size_t offset);

// "\"x\" não é símbolo de elemento, ...": said of one character (UTF-8).
std::string UnknownCharacterReason(std::string_view utf8Character);

// "\"He\" não está entre os 58 elementos do programa".
std::string NotOnKeysReason(std::string_view symbol);

// What is wrong, without the position: "grupo aberto e não fechado"; said of
// the character or the symbol where the error is about one:
// "\"Z\" não é símbolo de elemento, ..." , "\"He\" não está entre os 58 ...".
std::string FormulaErrorReason(std::string_view formula, const FormulaError& error);

// Whether FormulaErrorReason names the character at the error.
bool ReasonNamesCharacter(FormulaErrorKind kind);

// "He não está entre os 58 elementos das teclas; " and how to choose the
// current table, where every element is ("use --table atual").
std::string NotInProgramTableReason(std::string_view symbol, std::string_view howToChooseCurrent);

// The command line's message: "fórmula inválida na posição 6: " and the
// reason; with howToChooseCurrent, an element outside the 58 is said with
// NotInProgramTableReason.
std::string BadFormulaMessage(std::string_view formula, const FormulaError& error,
                              std::string_view howToChooseCurrent = {});

}  // namespace pesolab
