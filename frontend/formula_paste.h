// SPDX-License-Identifier: GPL-3.0-or-later
// A formula given whole: pasted from the clipboard, or typed with brackets,
// hydrate dots or subscripts and then collected until Enter. It is read as
// the command line reads a formula (FormulaExpander) and keyed all or
// nothing: either every key of its expansion is pressed, or none and the
// person is told why, with the command line's words for the fault.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"

namespace pesolab {

// Past this a pasted text is refused unread: nothing longer could be a
// formula for a display of 255 characters, and its size alone would cost
// memory and time.
inline constexpr std::size_t kMaxPasteBytes = 64 * 1024;

// Where a formula given whole came from: the words of its refusal say it.
enum class FormulaSource { kPaste, kTyped };

struct WholeFormula {
  std::vector<const CalculatorKey*> keys;  // to press, in order
  // Empty when the formula can be keyed. Otherwise the box's text, UTF-8:
  // Colagem interrompida no caractere 3 ("("): grupo aberto e não fechado.
  std::string refusal;
  // The refused character (or symbol) as byte offsets in the text, and the
  // reason alone, UTF-8 ("grupo aberto e não fechado"); refusedAt is npos
  // for a refusal of the whole text (too large).
  std::size_t refusedAt = std::string::npos;
  std::size_t refusedEnd = std::string::npos;
  std::string reason;
  // The text held nothing but blanks: nothing to key and nothing to say
  // but a beep.
  bool blank = false;
};

// The keys of utf8, pressed after a display of shownBefore characters, as
// the continuation of the formula on it (so it cannot start with a number:
// "2O" after "H" would read as a coefficient of O).
WholeFormula ReadWholeFormula(std::string_view utf8, std::size_t shownBefore, FormulaSource source);

// A count written with a decimal point right after an element ("Cu1.8S",
// "H2.5O") is read as a count, a hydrate dot and a coefficient, which is
// rarely what was meant: the text as it is read ("Cu·8S", "H2·5O"; a count
// of 1 says nothing and is left out), to show before anything is computed.
// Nothing when the text has no such point.
std::optional<std::string> DecimalCountAsHydrate(std::string_view utf8);

// The refusal's words for a text that is too large to read.
std::string PasteTooLargeMessage();

}  // namespace pesolab
