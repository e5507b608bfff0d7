// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/formula_paste.h"

#include "formula/formula_expansion.h"
#include "formula/formula_message.h"

namespace pesolab {
namespace {

std::string_view Lead(FormulaSource source) {
  return source == FormulaSource::kPaste ? "Colagem interrompida" : "Fórmula recusada";
}

// "Colagem interrompida no caractere 3 ("("): grupo aberto e não fechado."
std::string Refusal(std::string_view utf8, const FormulaError& error, FormulaSource source) {
  std::string text(Lead(source));
  text += " no caractere " + std::to_string(error.position);
  if (!ReasonNamesCharacter(error.kind)) {
    text += " (" + NamedCharacter(utf8, error.offset) + ")";
  }
  return text + ": " + FormulaErrorReason(utf8, error) + ".";
}

// The first character that is not a blank.
std::size_t FirstNonBlank(std::string_view utf8) {
  std::size_t at = 0;
  while (std::size_t length = BlankLength(utf8, at)) {
    at += length;
  }
  return at;
}

bool StartsWithNumber(std::string_view utf8, std::size_t at) {
  return (utf8[at] >= '0' && utf8[at] <= '9') || SubscriptDigitAt(utf8, at) >= 0;
}

}  // namespace

std::string PasteTooLargeMessage() {
  return "Colagem recusada: o texto passa de " + std::to_string(kMaxPasteBytes / 1024) +
         " KB e não cabe no visor.";
}

WholeFormula ReadWholeFormula(std::string_view utf8, std::size_t shownBefore,
                              FormulaSource source) {
  WholeFormula whole;
  if (utf8.size() > kMaxPasteBytes) {
    whole.refusal = PasteTooLargeMessage();
    return whole;
  }
  const std::size_t start = FirstNonBlank(utf8);
  if (start == utf8.size()) {
    whole.blank = true;
    return whole;
  }
  if (shownBefore > 0 && StartsWithNumber(utf8, start)) {
    whole.refusal =
        Refusal(utf8, {FormulaErrorKind::kMisplacedNumber, start, PositionOf(utf8, start)}, source);
    return whole;
  }
  FormulaExpander expander;
  if (const std::optional<FormulaError> error = expander.Expand(utf8, whole.keys, shownBefore)) {
    whole.keys.clear();
    whole.refusal = Refusal(utf8, *error, source);
  }
  return whole;
}

}  // namespace pesolab
