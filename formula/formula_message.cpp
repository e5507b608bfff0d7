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

std::string FormulaErrorReason(std::string_view formula, const FormulaError& error) {
  std::string reason;
  if (error.kind == FormulaErrorKind::kUnknownCharacter) {
    reason = NamedCharacter(formula, error.offset) + " ";
  } else if (error.kind == FormulaErrorKind::kElementNotOnKeys) {
    reason = "\"" + std::string(ForeignSymbolAt(formula, error.offset)) + "\" ";
  }
  AppendLatin1AsUtf8(reason, FormulaErrorText(error.kind));
  return reason;
}

std::string BadFormulaMessage(std::string_view formula, const FormulaError& error) {
  return "fórmula inválida na posição " + std::to_string(error.position) + ": " +
         FormulaErrorReason(formula, error);
}

}  // namespace pesolab
