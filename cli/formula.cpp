/*
 * Turns an ASCII formula into calculator key presses by table lookup, one character or one
 * two-letter symbol at a time. The constructor fills two tables from CalculatorKeys(), and Parse
 * only reads them, so one object serves any number of formulas. Both the tables and the vectors
 * Parse fills hold addresses of key table entries, which must therefore outlive them. A null slot
 * means that no key exists, and Parse stops there. Only symbols and digits are matched; whether
 * their order makes chemical sense is not checked.
 */
#include "cli/formula.h"

namespace pesolab {
namespace {

// Plain range tests, independent of the locale. A true result also guarantees that c - 'A' lies in
// 0 to 25, which Parse relies on to index symbols_ unchecked. Bytes of a multi-byte UTF-8
// character fail all three tests, whether char is signed or not.
bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
// Keeps c - 'a' in 0 to 25, so a small letter can never reach slot 26, which is reserved for
// symbols of one letter.
bool IsSmall(char c) {
  return c >= 'a' && c <= 'z';
}
// Keeps c - '0' in 0 to 9, the bounds of digits_.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Files each digit and element key under the characters that type it; keys of other kinds are
// skipped. Slots no key claims keep the null they were initialized with, and if two keys shared a
// slot the later one would win.
FormulaKeys::FormulaKeys() {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kDigit) {
      // The index is not checked, so key.digit has to be a character from '0' to '9': '7' goes to
      // slot 7.
      digits_[key.digit - '0'] = &key;
    } else if (key.kind == KeyKind::kElement) {
      const std::string_view symbol = key.element->symbol;
      // "Co" is filed at row 2, column 14, and "C" at row 2, column 26. The arithmetic needs a
      // symbol made of a capital letter, followed by a small one when its size is 2; anything else
      // would index outside the table or land in the wrong slot.
      const std::size_t second = symbol.size() == 2 ? symbol[1] - 'a' : kNoSecondLetter;
      symbols_[symbol[0] - 'A'][second] = &key;
    }
  }
}

// Scans left to right, preferring a two-letter symbol over a one-letter one and never going back
// on a choice. The result 0 means that the whole formula was taken, which is why positions count
// from 1.
std::size_t FormulaKeys::Parse(std::string_view formula,
                               std::vector<const CalculatorKey*>& keys) const {
  // Emptied before anything else, so presses from an earlier formula can't mix with these, even
  // when the first character is refused.
  keys.clear();
  // The loop header has no step because a symbol uses up one or two characters; the body moves at
  // itself.
  for (std::size_t at = 0; at < formula.size();) {
    const char c = formula[at];
    // Stays null both for a character no branch handles, such as a parenthesis or a stray small
    // letter, and for a symbol whose slot is empty. One test after the branches then covers both
    // cases.
    const CalculatorKey* key = nullptr;
    if (IsDigit(c)) {
      // Each digit is a press of its own, so "H12" gives H, 1, 2. No number is built, hence no
      // overflow and no limit on length, and a leading digit as in "2H" is accepted too.
      key = digits_[c - '0'];
    } else if (IsCapital(c)) {
      const auto& withCapital = symbols_[c - 'A'];
      // The length is tested first so that a capital at the very end never reads past the view.
      // Case decides the split: "Co" looks up one key, while "CO" fails the small-letter test and
      // gives C, then O.
      if (at + 1 < formula.size() && IsSmall(formula[at + 1])) {
        key = withCapital[formula[at + 1] - 'a'];
        if (key != nullptr) {
          // Moves onto the small letter only once the pair is known to have a key; the common step
          // at the end of the loop then moves past it.
          ++at;
        }
      }
      // Reached with no small letter following, or with a pair that has no key. In the second case
      // the capital is taken alone and the small letter is refused on the next round: for "Hx"
      // without such a key, H is stored and the result is 2. If the capital has no key of its own
      // either, the result is the capital's position.
      if (key == nullptr) {
        key = withCapital[kNoSecondLetter];
      }
    }
    if (key == nullptr) {
      // Here at still points to the refused character, since it moves within a round only after a
      // pair has matched. The presses already stored are left for the caller.
      return at + 1;
    }
    keys.push_back(key);
    ++at;
  }
  // An empty formula also ends here, with keys empty, so a caller that wants to refuse it has to
  // test for that itself.
  return 0;
}

}  // namespace pesolab
