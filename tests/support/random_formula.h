// SPDX-License-Identifier: GPL-3.0-or-later
// Random formulas as chemists write them: parts with coefficients, nested
// groups in parentheses and brackets, element symbols with counts.
#pragma once

#include <random>
#include <string>

#include "calc/element_table.h"

namespace pesolab {

class RandomFormula {
 public:
  // countOfOne false: no count is a written 1, which the expansion keys as
  // nothing where typing presses the 1 key (H1O and HO weigh the same).
  explicit RandomFormula(unsigned seed, bool countOfOne = true)
      : random_(seed), lowestCount_(countOfOne ? 1 : 2) {}

  std::string Next() {
    std::string formula;
    const int parts = Between(1, 3);
    for (int part = 0; part < parts; ++part) {
      if (part > 0) {
        constexpr const char* kSeparators[] = {"\xC2\xB7", ".", "*"};
        formula += kSeparators[Between(0, 2)];
      }
      if (Between(0, 2) == 0) {
        formula += std::to_string(Between(1, 12));
      }
      Items(formula, 0);
    }
    return formula;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Count(std::string& formula) {
    const int kind = Between(0, 3);
    if (kind == 1) {
      formula += std::to_string(Between(lowestCount_, 9));
    } else if (kind == 2) {
      formula += std::to_string(Between(10, 999));
    }
  }

  void Items(std::string& formula, int depth) {
    const int items = Between(1, 4);
    for (int i = 0; i < items; ++i) {
      if (depth < 2 && Between(0, 4) == 0) {
        const bool bracket = Between(0, 1) == 0;
        formula += bracket ? '[' : '(';
        Items(formula, depth + 1);
        formula += bracket ? ']' : ')';
      } else {
        const auto elements = ElementTable();
        formula +=
            elements[static_cast<std::size_t>(Between(0, static_cast<int>(elements.size()) - 1))]
                .symbol;
      }
      Count(formula);
    }
  }

  std::mt19937 random_;
  int lowestCount_;
};

}  // namespace pesolab
