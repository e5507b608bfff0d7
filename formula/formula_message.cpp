#include "formula/formula_message.h"

#include "text/latin1.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

// The character (valid UTF-8 by now) as the message names it: quoted, or,
// when it would not show, by its escape.
std::string QuotedCharacter(std::string_view formula, std::size_t offset) {
  const Utf8Char decoded = DecodeUtf8Char(formula, offset);
  const std::string shown = VisibleText(formula.substr(offset, decoded.length));
  if (!IsHiddenCharacter(decoded.code)) {
    return "\"" + shown + "\" ";
  }
  const bool control = decoded.code < 0x20 || (decoded.code >= 0x7F && decoded.code <= 0x9F);
  return (control ? "o caractere de controle " : "o caractere invisível ") + shown + " ";
}

}  // namespace

std::string BadFormulaMessage(std::string_view formula, const FormulaError& error) {
  std::string message = "fórmula inválida na posição " + std::to_string(error.position) + ": ";
  if (error.kind == FormulaErrorKind::kUnknownCharacter) {
    message += QuotedCharacter(formula, error.offset);
  }
  AppendLatin1AsUtf8(message, FormulaErrorText(error.kind));
  return message;
}

}  // namespace pesolab
