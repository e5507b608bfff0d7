// SPDX-License-Identifier: GPL-3.0-or-later
// A formula as chemists write it, turned into the element and digit key
// presses that key it on the calculator.
//
// The text is UTF-8, as people write it: blanks (every Unicode space) around
// the text are ignored, and so are blanks around a separator. Grammar:
//   formula  = part { separator part }
//   separator = "·" (U+00B7), ".", "*", "•" (U+2022), "⋅" (U+22C5) or "∙" (U+2219)
//   part     = [ coefficient ] item { item }
//   item     = element [ count ] | "(" item { item } ")" [ count ]
//                                | "[" item { item } "]" [ count ]
//   element  = one of the 58 element keys' symbols, case as on the key (with
//              the current table: any of the 118 elements' symbols); a
//              capital and a small letter are read as one symbol when a key
//              has it ("Co"), else the capital alone ("CO" is C, then O). A
//              symbol of an element no key has ("He", "Y") is refused by name.
//   count    = 1 to 13 decimal digits, not zero, all ASCII ("H2O") or all
//              subscript digits ("H₂O")
//   coefficient = 1 to 13 ASCII decimal digits, not zero
// The empty text, or one of blanks only, is the empty formula: no key.
//
// Expansion: every element where it is written, in written order, as its key
// followed by the digit keys of its count multiplied out by the counts of the
// groups around it and by its part's coefficient, with no leading zeros and
// no digit at all for a count of 1. Repeated elements are not merged, since
// the order of the terms decides the last digits of the molar mass:
//   Ca(OH)2      -> Ca O 2 H 2
//   CuSO4·5H2O   -> Cu S O 4 H 1 0 O 5
//   2CuSO4·5H2O  -> Cu 2 S 2 O 8 H 1 0 O 5
// A plain formula ("C6H12O6") expands to exactly the keys it spells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "formula/mass_tables.h"

namespace pesolab {

enum class FormulaErrorKind {
  kNotUtf8,            // no valid UTF-8 character starts here
  kUnknownCharacter,   // a character the grammar does not have
  kElementNotOnKeys,   // the symbol of an element that is not among the 58 keys
  kMisplacedNumber,    // digits where no count or coefficient can stand
  kZeroCount,          // a count or coefficient of zero (the keys would count it as 1)
  kCountTooLong,       // the 14th digit of a count or coefficient
  kCountTooLarge,      // the count or coefficient that multiplies a count past 13 digits
  kTooLongForDisplay,  // the first character whose keys no longer fit in 255 characters
  kUnclosedGroup,      // an opening bracket without its closing one
  kUnopenedGroup,      // a closing bracket without an opening one
  kMismatchedBracket,  // ")" closing a "[", or "]" closing a "("
  kEmptyGroup,         // the opening bracket of "()" or "[]"
  kSeparatorInGroup,   // a separator between brackets
  kSeparatorAtStart,
  kSeparatorAtEnd,
  kDoubledSeparator,    // the second of two separators in a row
  kPartWithoutElement,  // a coefficient with no element after it
};

struct FormulaError {
  FormulaErrorKind kind;
  std::size_t offset;    // byte offset of the character in the text
  std::size_t position;  // the same character counted in characters, from 1
};

// Latin-1, what is wrong, without the position: "grupo vazio". For
// kUnknownCharacter it is said of the character, and for kElementNotOnKeys
// of the symbol, which goes before it (formula/formula_message.h).
std::string_view FormulaErrorText(FormulaErrorKind kind);

// The blank (a Unicode space: White_Space) at text[at]: its length in bytes, or 0.
std::size_t BlankLength(std::string_view text, std::size_t at);

// The subscript digit ("₂", U+2080 to U+2089) at text[at]: its value, or -1.
int SubscriptDigitAt(std::string_view text, std::size_t at);

// The position of text[offset] as errors count it: characters (UTF-8 lead
// bytes) before it, plus one.
std::size_t PositionOf(std::string_view text, std::size_t offset);

// The symbol named by a kElementNotOnKeys error at text[offset]: one or two letters.
std::string_view ForeignSymbolAt(std::string_view text, std::size_t offset);

inline constexpr std::size_t kMaxCountDigits = 13;

class FormulaExpander {
 public:
  // With the program's table the elements are the 58 keys' and a symbol of
  // any other is refused by name; with the current table every element is
  // read, as a key of CurrentElementKeys().
  explicit FormulaExpander(MassTable table = MassTable::kProgram);

  // Replaces keys with the presses for formula; on an error returns it and
  // leaves keys in no particular state. Reuses its own memory from call to
  // call, so one expander serves many formulas without allocating once warm.
  // shownBefore: characters the display holds already, which the keys'
  // captions are added to (255 at most). Reading stops where no more keys
  // could fit, so a long text costs no more memory than its first part.
  std::optional<FormulaError> Expand(std::string_view formula,
                                     std::vector<const CalculatorKey*>& keys,
                                     std::size_t shownBefore = 0);

 private:
  struct Term {
    const CalculatorKey* element;
    std::uint64_t count;  // multiplied out
    std::size_t symbolOffset;
    std::size_t countOffset;  // of the written count; symbolOffset when none
    std::size_t countLength;  // in digits; 0 when none was written
    std::size_t countStride;  // bytes a written digit takes: 1, or 3 for subscripts
    bool multiplied;          // by a group's count or a coefficient other than 1
  };
  struct OpenGroup {
    char closer;
    std::size_t offset;
    std::size_t firstTerm;
  };
  class Scan;

  // The key of the element symbol at text[at], moving at past it; null when
  // no key has it (at stays).
  const CalculatorKey* ReadSymbol(std::string_view text, std::size_t& at) const;
  // The keys of a formula made only of symbols and ASCII counts that need no
  // multiplying and fit; false for anything else.
  bool ExpandPlain(std::string_view formula, std::vector<const CalculatorKey*>& keys,
                   std::size_t shownBefore) const;
  std::optional<FormulaError> EmitKeys(std::string_view formula,
                                       std::vector<const CalculatorKey*>& keys,
                                       std::size_t shownBefore) const;

  static constexpr std::size_t kNoSecondLetter = 26;
  // Indexed by the capital letter, then by the small letter (or kNoSecondLetter).
  std::array<std::array<const CalculatorKey*, 27>, 26> symbols_{};
  std::array<const CalculatorKey*, 10> digits_{};
  std::vector<Term> terms_;
  std::vector<OpenGroup> groups_;
};

}  // namespace pesolab
