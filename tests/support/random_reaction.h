// SPDX-License-Identifier: GPL-3.0-or-later
// Random balanced reactions: random reactant formulas with random
// coefficients, their atoms dealt out to product formulas, the last product
// taking what is left. The coefficients they are built with balance them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "calc/element_table.h"

namespace pesolab {

struct BuiltReaction {
  std::vector<std::string> formulas;  // plain: symbols and counts, no 1 written
  std::vector<bool> product;
  std::vector<std::int64_t> coefficients;        // as built
  std::vector<std::vector<std::int64_t>> atoms;  // per species, per element of the pool
  std::vector<std::string> symbols;              // the pool's elements

  // "A + B -> C + D", without coefficients; withCoefficients writes the built ones.
  std::string Equation(bool withCoefficients = false) const {
    std::string text;
    for (std::size_t i = 0; i < formulas.size(); ++i) {
      if (i > 0) {
        text += product[i] && !product[i - 1] ? " -> " : " + ";
      }
      if (withCoefficients) {
        text += std::to_string(coefficients[i]) + " ";
      }
      text += formulas[i];
    }
    return text;
  }
};

class RandomReaction {
 public:
  explicit RandomReaction(unsigned seed) : random_(seed) {}

  // species: 2 or more, reactants and products both at least one; the
  // elements drawn from a pool of 2 to 5, or of elements when given (a
  // reaction of n species has one answer at most when they hold n - 1).
  BuiltReaction Next(std::size_t species, std::size_t elements = 0) {
    while (true) {
      BuiltReaction built;
      if (Try(species, elements, built)) {
        return built;
      }
    }
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string Text(const BuiltReaction& built, const std::vector<std::int64_t>& counts) const {
    std::string text;
    for (std::size_t e = 0; e < counts.size(); ++e) {
      if (counts[e] != 0) {
        text += built.symbols[e];
        text += counts[e] == 1 ? "" : std::to_string(counts[e]);
      }
    }
    return text;
  }

  bool Add(BuiltReaction& built, std::vector<std::int64_t> counts, std::int64_t coefficient,
           bool product) {
    const std::string text = Text(built, counts);
    if (text.empty() ||
        std::find(built.formulas.begin(), built.formulas.end(), text) != built.formulas.end()) {
      return false;
    }
    built.formulas.push_back(text);
    built.product.push_back(product);
    built.coefficients.push_back(coefficient);
    built.atoms.push_back(std::move(counts));
    return true;
  }

  bool Try(std::size_t species, std::size_t elements, BuiltReaction& built) {
    const auto table = ElementTable();
    const int poolSize = elements != 0 ? static_cast<int>(elements) : Between(2, 5);
    while (built.symbols.size() < static_cast<std::size_t>(poolSize)) {
      const std::string symbol(
          table[static_cast<std::size_t>(Between(0, static_cast<int>(table.size()) - 1))].symbol);
      if (std::find(built.symbols.begin(), built.symbols.end(), symbol) == built.symbols.end()) {
        built.symbols.push_back(symbol);
      }
    }
    const std::size_t reactants =
        static_cast<std::size_t>(Between(1, static_cast<int>(species) - 1));
    std::vector<std::int64_t> left(built.symbols.size(), 0);
    for (std::size_t r = 0; r < reactants; ++r) {
      std::vector<std::int64_t> counts(built.symbols.size(), 0);
      for (std::int64_t& count : counts) {
        count = Between(0, 2) == 0 ? 0 : Between(1, 6);
      }
      const std::int64_t coefficient = Between(1, 6);
      for (std::size_t e = 0; e < counts.size(); ++e) {
        left[e] += coefficient * counts[e];
      }
      if (!Add(built, counts, coefficient, false)) {
        return false;
      }
    }
    const std::size_t products = species - reactants;
    for (std::size_t p = 0; p + 1 < products; ++p) {
      const std::int64_t coefficient = Between(1, 3);
      std::vector<std::int64_t> counts(built.symbols.size(), 0);
      for (std::size_t e = 0; e < counts.size(); ++e) {
        const std::int64_t most = left[e] / (coefficient * 2);
        counts[e] = most == 0 ? 0 : Between(0, static_cast<int>(std::min<std::int64_t>(most, 6)));
        left[e] -= coefficient * counts[e];
      }
      if (!Add(built, counts, coefficient, true)) {
        return false;
      }
    }
    const std::int64_t divisor =
        std::accumulate(left.begin(), left.end(), std::int64_t{0},
                        [](std::int64_t a, std::int64_t b) { return std::gcd(a, b); });
    if (divisor == 0) {
      return false;
    }
    for (std::int64_t& count : left) {
      count /= divisor;
    }
    return Add(built, left, divisor, true);
  }

  std::mt19937 random_;
};

}  // namespace pesolab
