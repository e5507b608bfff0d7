// A formula typed as written ("C6H12O6") as the key presses that key it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/key_table.h"

namespace pesolab {

class FormulaKeys {
 public:
  FormulaKeys();

  // Replaces keys with the presses for formula (UTF-8): each element symbol
  // (case counts) and each digit. On a character that is neither, returns its
  // 1-based position (every character before it is ASCII, so it is also the
  // byte offset plus one) and leaves keys holding the presses before it.
  std::size_t Parse(std::string_view formula, std::vector<const CalculatorKey*>& keys) const;

 private:
  static constexpr std::size_t kNoSecondLetter = 26;
  // Indexed by the capital letter, then by the small letter (or kNoSecondLetter).
  std::array<std::array<const CalculatorKey*, 27>, 26> symbols_{};
  std::array<const CalculatorKey*, 10> digits_{};
};

}  // namespace pesolab
