// Pasting a formula: the text is typed character by character with the
// rules of TypedInput, and stops at the first character that is no part of
// a formula.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/typed_input.h"

namespace pesolab {

struct PasteResult {
  // Set when the paste stopped before the end of the text.
  struct Stop {
    std::size_t position = 0;  // of the character that stopped it, counted from 1
    std::string character;     // that character, UTF-8
  };
  std::optional<Stop> stop;
  // The last key pressed, to show as pressed; null when none was.
  const CalculatorKey* lastKey = nullptr;
};

// Types utf8Text into input. Blanks and line ends around the text are
// ignored (a copied line often carries them); subscript digits (H₂O) are
// typed as digits. The paste stops at a character that changes nothing, at
// a digit with nothing keyed (no box is opened for it) and at an upper-case
// letter still waiting for its lower-case letter when the text ends;
// malformed UTF-8 stops it as the character U+FFFD.
//
// A group formula (brackets, a hydrate's "·", "." or "*", or a leading
// coefficient: Ca(OH)2, CuSO4·5H2O, 2H2O) is expanded by FormulaExpander
// into the keys the command-line driver presses for it (Ca O 2 H 2) and
// pressed whole, or not at all: a fault of the formula stops the paste at
// the character FormulaExpander names, and an expansion that would not fit
// the display after what is keyed already stops it at its first character.
PasteResult PasteFormula(TypedInput& input, const Platform& platform, std::string_view utf8Text);

// The information box's text for a stopped paste, UTF-8:
// Colagem interrompida no caractere 3: "x".
std::string PasteStopMessage(const PasteResult::Stop& stop);

}  // namespace pesolab
