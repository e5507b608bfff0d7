// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/reaction_equation.h"

#include <algorithm>
#include <array>

#include "formula/formula_expansion.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

// Longest first, so that "<=>" is not read as "=".
constexpr std::array<std::string_view, 6> kArrows = {"<=>", "->", "→", "⟶", "⇌", "="};

// Signs that only a charge would use, outside the arrows.
constexpr std::array<std::string_view, 5> kChargeSigns = {"-", "−", "^", "⁺", "⁻"};

std::size_t ArrowLength(std::string_view text, std::size_t at) {
  for (const std::string_view arrow : kArrows) {
    if (text.substr(at).starts_with(arrow)) {
      return arrow.size();
    }
  }
  return 0;
}

struct Piece {
  std::string_view raw;  // between the "+" signs, blanks included
  std::string_view text;
};

std::vector<Piece> Pieces(std::string_view side) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= side.size(); ++at) {
    if (at == side.size() || side[at] == '+') {
      const std::string_view raw = side.substr(start, at - start);
      pieces.push_back({raw, TrimWhiteSpace(raw)});
      start = at + 1;
    }
  }
  return pieces;
}

// The text from the start of piece to the end of its "+" sign.
std::string_view WithSign(std::string_view whole, const Piece& piece) {
  const std::size_t start = static_cast<std::size_t>(piece.text.data() - whole.data());
  const std::size_t end =
      static_cast<std::size_t>(piece.raw.data() - whole.data()) + piece.raw.size() + 1;
  return whole.substr(start, std::min(end, whole.size()) - start);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiDigit(c); });
}

bool IsElectron(std::string_view formula) {
  return formula == "e";
}

// A species alone: the coefficient and the formula.
EquationError ReadSpecies(std::string_view text, ReactionSpecies& species) {
  std::size_t digits = 0;
  while (digits < text.size() && IsAsciiDigit(text[digits])) {
    ++digits;
  }
  species.text = text;
  species.formula = TrimWhiteSpace(text.substr(digits));
  species.coefficient = 0;
  if (species.formula.empty()) {
    return {EquationErrorKind::kNoFormula, text, false};
  }
  if (IsElectron(species.formula)) {
    return {EquationErrorKind::kCharge, text, false};
  }
  if (digits > kMaxCountDigits) {
    return {EquationErrorKind::kCoefficientTooLong, text, false};
  }
  for (std::size_t at = 0; at < digits; ++at) {
    species.coefficient = species.coefficient * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  if (digits != 0 && species.coefficient == 0) {
    return {EquationErrorKind::kZeroCoefficient, text, false};
  }
  return {};
}

EquationError ReadSide(std::string_view whole, std::string_view side, bool product,
                       std::vector<ReactionSpecies>& species) {
  const std::vector<Piece> pieces = Pieces(side);
  if (pieces.size() == 1 && pieces[0].text.empty()) {
    return {EquationErrorKind::kEmptySide, {}, product};
  }
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    const bool last = index + 1 == pieces.size();
    // A "+" right after a species, with nothing but blanks to the next one.
    const bool signEnds = !last && pieces[index + 1].text.empty() && !piece.text.empty() &&
                          piece.raw.ends_with(piece.text);
    if (signEnds) {
      return {EquationErrorKind::kCharge, WithSign(whole, piece), false};
    }
    // "Fe+3": a number alone right after a "+" glued to the species before.
    if (index > 0 && AllDigits(piece.text) && piece.raw.starts_with(piece.text) &&
        pieces[index - 1].raw.ends_with(pieces[index - 1].text) &&
        !pieces[index - 1].text.empty()) {
      const std::string_view before = pieces[index - 1].text;
      const std::size_t start = static_cast<std::size_t>(before.data() - whole.data());
      const std::size_t end =
          static_cast<std::size_t>(piece.text.data() - whole.data()) + piece.text.size();
      return {EquationErrorKind::kCharge, whole.substr(start, end - start), false};
    }
    if (piece.text.empty()) {
      return {EquationErrorKind::kEmptySpecies, {}, product};
    }
    for (const std::string_view sign : kChargeSigns) {
      if (piece.text.find(sign) != std::string_view::npos) {
        return {EquationErrorKind::kCharge, piece.text, false};
      }
    }
    ReactionSpecies read{};
    read.product = product;
    if (const EquationError error = ReadSpecies(piece.text, read);
        error.kind != EquationErrorKind::kNone) {
      return error;
    }
    species.push_back(read);
  }
  return {};
}

EquationError SameSpeciesTwice(const std::vector<ReactionSpecies>& species) {
  for (std::size_t second = 1; second < species.size(); ++second) {
    const std::string formula = FormulaWithoutBlanks(species[second].formula);
    for (std::size_t first = 0; first < second; ++first) {
      if (FormulaWithoutBlanks(species[first].formula) == formula) {
        const bool bothSides = species[first].product != species[second].product;
        return {bothSides ? EquationErrorKind::kOnBothSides : EquationErrorKind::kWrittenTwice,
                species[second].formula, species[second].product};
      }
    }
  }
  return {};
}

}  // namespace

std::string FormulaWithoutBlanks(std::string_view formula) {
  std::string kept;
  for (std::size_t at = 0; at < formula.size();) {
    const std::size_t blank = BlankLength(formula, at);
    if (blank != 0) {
      at += blank;
      continue;
    }
    kept += formula[at];
    ++at;
  }
  return kept;
}

ReactionEquation ReadReactionEquation(std::string_view utf8) {
  ReactionEquation equation;
  std::size_t arrowAt = utf8.size();
  std::size_t arrowLength = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = ArrowLength(utf8, at);
    if (length == 0) {
      ++at;
      continue;
    }
    if (arrowLength != 0) {
      equation.error = {EquationErrorKind::kSeveralArrows, utf8.substr(at, length), false};
      return equation;
    }
    arrowAt = at;
    arrowLength = length;
    at += length;
  }
  if (arrowLength == 0) {
    equation.error = {EquationErrorKind::kNoArrow, {}, false};
    return equation;
  }
  equation.arrow = utf8.substr(arrowAt, arrowLength);
  const std::string_view reactants = utf8.substr(0, arrowAt);
  const std::string_view products = utf8.substr(arrowAt + arrowLength);
  equation.error = ReadSide(utf8, reactants, false, equation.species);
  if (equation.error.kind == EquationErrorKind::kNone) {
    equation.error = ReadSide(utf8, products, true, equation.species);
  }
  if (equation.error.kind == EquationErrorKind::kNone) {
    equation.error = SameSpeciesTwice(equation.species);
  }
  if (equation.error.kind != EquationErrorKind::kNone) {
    equation.species.clear();
  }
  return equation;
}

}  // namespace pesolab
