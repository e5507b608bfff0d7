// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/formula_paste.h"

#include <algorithm>

#include "formula/formula_expansion.h"
#include "formula/formula_message.h"
#include "text/ascii.h"
#include "text/utf8.h"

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
    whole.reason = FormulaErrorReason(utf8, *error);
    whole.refusedAt = error->offset;
    whole.refusedEnd =
        error->kind == FormulaErrorKind::kElementNotOnKeys
            ? error->offset + ForeignSymbolAt(utf8, error->offset).size()
            : error->offset + std::max<std::size_t>(1, DecodeUtf8Char(utf8, error->offset).length);
  }
  return whole;
}

std::optional<std::string> DecimalCountAsHydrate(std::string_view utf8) {
  std::string read;
  bool changed = false;
  std::size_t copied = 0;
  for (std::size_t at = 1; at + 1 < utf8.size(); ++at) {
    if (utf8[at] != '.' || !IsAsciiDigit(utf8[at - 1]) || !IsAsciiDigit(utf8[at + 1])) {
      continue;
    }
    std::size_t count = at;
    while (count > 0 && IsAsciiDigit(utf8[count - 1])) {
      --count;
    }
    // Digits after an element or a group are its count; others are no count.
    if (count == 0 || !(IsAsciiUpper(utf8[count - 1]) || IsAsciiLower(utf8[count - 1]) ||
                        utf8[count - 1] == ')' || utf8[count - 1] == ']')) {
      continue;
    }
    const bool countOfOne = at - count == 1 && utf8[count] == '1';
    read.append(utf8.substr(copied, (countOfOne ? count : at) - copied));
    read += "\u00B7";
    copied = at + 1;
    changed = true;
  }
  if (!changed) {
    return std::nullopt;
  }
  read.append(utf8.substr(copied));
  return read;
}

}  // namespace pesolab
