#include "formula/formula_message.h"

#include <cstdio>

#include "text/latin1.h"

namespace pesolab {
namespace {

// Valid UTF-8 without control characters.
std::string QuotedCharacter(std::string_view formula, std::size_t offset) {
  const auto byte = static_cast<unsigned char>(formula[offset]);
  if (byte < 0x20 || byte == 0x7F) {
    char code[32];
    std::snprintf(code, sizeof code, "o caractere de controle U+%04X ", byte);
    return code;
  }
  std::string quoted = "\"";
  quoted.append(formula.substr(offset, DecodeUtf8Char(formula, offset).length)).append("\" ");
  return quoted;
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
