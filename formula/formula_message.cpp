// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_message.h"

#include "text/latin1.h"
#include "text/utf8.h"
#include "text/visible_text.h"

namespace pesolab {

std::string NamedCharacter(std::string_view utf8, std::size_t offset) {
  const Utf8Char decoded = DecodeUtf8Char(utf8, offset);
  const std::string shown =
      VisibleText(utf8.substr(offset, decoded.length == 0 ? 1 : decoded.length));
  if (decoded.length != 0 && !IsHiddenCharacter(decoded.code)) {
    return "\"" + shown + "\"";
  }
  const bool control =
      decoded.length == 0 || decoded.code < 0x20 || (decoded.code >= 0x7F && decoded.code <= 0x9F);
  return (control ? "o caractere de controle " : "o caractere invisível ") + shown;
}

bool ReasonNamesCharacter(FormulaErrorKind kind) {
  return kind == FormulaErrorKind::kUnknownCharacter || kind == FormulaErrorKind::kElementNotOnKeys;
}

namespace {

std::string SaidOf(std::string subject, FormulaErrorKind kind) {
  subject += ' ';
  AppendLatin1AsUtf8(subject, FormulaErrorText(kind));
  return subject;
}

}  // namespace

std::string UnknownCharacterReason(std::string_view utf8Character) {
  return SaidOf(NamedCharacter(utf8Character, 0), FormulaErrorKind::kUnknownCharacter);
}

std::string NotOnKeysReason(std::string_view symbol) {
  return SaidOf("\"" + std::string(symbol) + "\"", FormulaErrorKind::kElementNotOnKeys);
}

std::string FormulaErrorReason(std::string_view formula, const FormulaError& error) {
  if (error.kind == FormulaErrorKind::kUnknownCharacter) {
    return SaidOf(NamedCharacter(formula, error.offset), error.kind);
  }
  if (error.kind == FormulaErrorKind::kElementNotOnKeys) {
    return NotOnKeysReason(ForeignSymbolAt(formula, error.offset));
  }
  std::string reason;
  AppendLatin1AsUtf8(reason, FormulaErrorText(error.kind));
  return reason;
}

std::string NotInProgramTableReason(std::string_view symbol, std::string_view howToChooseCurrent) {
  std::string reason(symbol);
  reason += " não está entre os 58 elementos das teclas; ";
  reason += howToChooseCurrent;
  return reason;
}

std::string BadFormulaMessage(std::string_view formula, const FormulaError& error,
                              std::string_view howToChooseCurrent) {
  const bool outsideTable =
      error.kind == FormulaErrorKind::kElementNotOnKeys && !howToChooseCurrent.empty();
  return "fórmula inválida na posição " + std::to_string(error.position) + ": " +
         (outsideTable
              ? NotInProgramTableReason(ForeignSymbolAt(formula, error.offset), howToChooseCurrent)
              : FormulaErrorReason(formula, error));
}

}  // namespace pesolab
