// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_reaction.h"

#include <algorithm>

#include "formula/composition.h"
#include "formula/reaction_balance.h"
#include "formula/reaction_equation.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_texts.h"
#include "frontend/reaction_amount.h"
#include "frontend/reaction_texts.h"

namespace pesolab {
namespace {

using enum EquationErrorKind;
namespace texts = reaction_texts;

const Extended kHundred = ExtendedFromInt64(100);
const Extended kThousand = ExtendedFromInt64(1000);

std::string EquationMessage(const EquationError& error) {
  switch (error.kind) {
    case kNone:
      return {};
    case kNoArrow:
      return std::string(texts::kNoArrow);
    case kSeveralArrows:
      return texts::SeveralArrows(error.subject);
    case kEmptySide:
      return std::string(error.onProductSide ? texts::kNoProducts : texts::kNoReactants);
    case kEmptySpecies:
      return std::string(texts::kEmptySpecies);
    case kCharge:
      return texts::Charge(error.subject);
    case kNoFormula:
      return texts::NoFormula(error.subject);
    case kZeroCoefficient:
      return texts::ZeroCoefficient(error.subject);
    case kCoefficientTooLong:
      return texts::CoefficientTooLong(error.subject);
    case kOnBothSides:
      return texts::OnBothSides(error.subject);
    case kWrittenTwice:
      return texts::WrittenTwice(error.subject);
  }
  return {};
}

// The species read, their keys, and the matrix of their atoms.
struct ReadReaction {
  ReactionEquation equation;
  std::vector<LabFormula> formulas;
  std::vector<const ElementKey*> elements;  // in the order they first appear
  ReactionMatrix matrix;
  std::vector<std::int64_t> given;
  std::string message;
};

void Read(ReadReaction& read, std::string_view text, const LabMasses& masses) {
  read.equation = ReadReactionEquation(text);
  read.message = EquationMessage(read.equation.error);
  if (!read.message.empty()) {
    return;
  }
  const std::vector<ReactionSpecies>& species = read.equation.species;
  std::vector<std::vector<ElementCount>> counts;
  for (const ReactionSpecies& one : species) {
    LabFormula formula = ExpandLabFormula(one.formula, masses);
    if (!formula.message.empty()) {
      read.message = texts::BadSpecies(one.formula, formula.message);
      return;
    }
    counts.push_back(ElementCounts(formula.keys));
    for (const ElementCount& counted : counts.back()) {
      if (std::find(read.elements.begin(), read.elements.end(), counted.element) ==
          read.elements.end()) {
        read.elements.push_back(counted.element);
      }
    }
    read.formulas.push_back(std::move(formula));
    read.given.push_back(static_cast<std::int64_t>(one.coefficient));
  }
  read.matrix = {read.elements.size(), species.size(),
                 std::vector<std::int64_t>(read.elements.size() * species.size(), 0)};
  for (std::size_t column = 0; column < species.size(); ++column) {
    for (const ElementCount& counted : counts[column]) {
      const auto row = static_cast<std::size_t>(
          std::find(read.elements.begin(), read.elements.end(), counted.element) -
          read.elements.begin());
      // A count has at most 13 digits: it fits, and so does its negative.
      const auto count = static_cast<std::int64_t>(counted.count);
      read.matrix.cells[row * species.size() + column] = species[column].product ? -count : count;
    }
  }
}

std::string SignMessage(const ReadReaction& read, const std::vector<std::int64_t>& coefficients) {
  std::string message;
  const auto add = [&](std::string sentence) {
    message += message.empty() ? "" : " ";
    message += sentence;
  };
  for (std::size_t column = 0; column < coefficients.size(); ++column) {
    const std::string_view formula = read.equation.species[column].formula;
    if (coefficients[column] == 0) {
      add(texts::TakesNoPart(formula));
    } else if (coefficients[column] < 0) {
      add(texts::OtherSide(formula));
    }
  }
  return message;
}

std::string BalanceMessage(const ReadReaction& read, const BalanceResult& balance) {
  const auto element = [&] { return read.elements[balance.element]->symbol; };
  switch (balance.outcome) {
    case BalanceOutcome::kBalanced:
      return {};
    case BalanceOutcome::kOverflow:
      return std::string(texts::kTooLarge);
    case BalanceOutcome::kOneSided:
      return texts::OneSided(element(), balance.onReactantSide);
    case BalanceOutcome::kNoSolution:
      return texts::NoSolution(element());
    case BalanceOutcome::kGivenUnbalanced:
      return texts::GivenUnbalanced(element());
    case BalanceOutcome::kUnderdetermined: {
      const bool anyGiven = std::any_of(read.given.begin(), read.given.end(),
                                        [](std::int64_t value) { return value != 0; });
      return anyGiven ? texts::StillIndependent(balance.freedom)
                      : texts::Independent(balance.freedom);
    }
    case BalanceOutcome::kNotWhole:
      return texts::NotWhole(read.equation.species[balance.species].formula, balance.numerator,
                             balance.denominator);
    case BalanceOutcome::kNotAllPositive:
      return SignMessage(read, balance.coefficients);
  }
  return {};
}

std::string BalancedText(const ReactionEquation& equation,
                         const std::vector<std::int64_t>& coefficients) {
  std::string text;
  for (std::size_t column = 0; column < equation.species.size(); ++column) {
    const ReactionSpecies& species = equation.species[column];
    if (column > 0) {
      const bool firstProduct = species.product && !equation.species[column - 1].product;
      text += firstProduct ? " " + std::string(equation.arrow) + " " : " + ";
    }
    if (coefficients[column] != 1) {
      text += std::to_string(coefficients[column]) + " ";
    }
    text += species.formula;
  }
  return text;
}

Real48 Product(const Real48& a, const Real48& b) {
  return Real48::Store(ExtendedMul(a.Load(), b.Load()));
}
Real48 Quotient(const Real48& a, const Real48& b) {
  return Real48::Store(ExtendedDiv(a.Load(), b.Load()));
}
Real48 Times(const Real48& a, std::int64_t whole) {
  return Real48::Store(ExtendedMul(a.Load(), ExtendedFromInt64(whole)));
}
Real48 Over(const Real48& a, std::int64_t whole) {
  return Real48::Store(ExtendedDiv(a.Load(), ExtendedFromInt64(whole)));
}
bool Less(const Real48& a, const Real48& b) {
  return ExtendedLess(a.Load(), b.Load());
}

// The given amounts, matched to their species and brought to mmol and mg.
bool ReadAmounts(LabReaction& reaction, const LabReactionInput& input, char decimalMark) {
  for (const LabReactionAmount& amount : input.amounts) {
    const std::string wanted = FormulaWithoutBlanks(amount.species);
    const auto row = std::find_if(reaction.rows.begin(), reaction.rows.end(), [&](auto& one) {
      return FormulaWithoutBlanks(one.formula) == wanted;
    });
    if (row == reaction.rows.end()) {
      reaction.message = texts::NotInEquation(amount.species);
      return false;
    }
    if (row->given) {
      reaction.message = lab_texts::FieldMessage(row->formula, texts::kGivenTwice);
      return false;
    }
    const ReactionAmountRead read = ReadReactionAmount(row->formula, amount.amount, decimalMark);
    if (!read.value) {
      reaction.message = read.message;
      return false;
    }
    row->given = true;
    if (read.byMass) {
      row->milligrams = *read.value;
      row->givenMillimoles = Quotient(row->milligrams, row->molarMass);
    } else {
      row->givenMillimoles = *read.value;
      row->milligrams = Product(row->givenMillimoles, row->molarMass);
    }
    row->millimoles = row->givenMillimoles;
  }
  return true;
}

// The extent of the reaction from the amounts given, and each row's role.
void WorkOutAmounts(LabReaction& reaction) {
  std::vector<ReactionRow>& rows = reaction.rows;
  const auto extentOf = [](const ReactionRow& row) {
    return Over(row.givenMillimoles, row.coefficient);
  };
  const auto givenReactant = [](const ReactionRow& row) {
    return row.given && row.role != ReactionRole::kProduct;
  };
  const auto givenProduct = [](const ReactionRow& row) {
    return row.given && row.role == ReactionRole::kProduct;
  };
  const bool anyReactant = std::any_of(rows.begin(), rows.end(), givenReactant);
  if (!anyReactant && std::count_if(rows.begin(), rows.end(), givenProduct) > 1) {
    reaction.message = std::string(texts::kSeveralProductsOnly);
    return;
  }
  std::optional<Real48> extent;
  for (const ReactionRow& row : rows) {
    if (anyReactant ? givenReactant(row) : givenProduct(row)) {
      const Real48 own = extentOf(row);
      if (!extent || Less(own, *extent)) {
        extent = own;
      }
    }
  }
  std::vector<std::string> limiting;
  for (ReactionRow& row : rows) {
    row.hasAmount = true;
    const bool setsExtent = row.given && (anyReactant ? givenReactant(row) : givenProduct(row)) &&
                            !Less(*extent, extentOf(row));
    if (setsExtent) {
      if (row.role != ReactionRole::kProduct) {
        row.role = ReactionRole::kLimiting;
        limiting.push_back(row.formula);
      }
      continue;  // keeps the amount given
    }
    row.millimoles = Times(*extent, row.coefficient);
    row.milligrams = Product(row.millimoles, row.molarMass);
    if (givenReactant(row)) {
      row.role = ReactionRole::kExcess;
      row.leftMillimoles =
          Real48::Store(ExtendedSub(row.givenMillimoles.Load(), row.millimoles.Load()));
      row.leftMilligrams = Product(*row.leftMillimoles, row.molarMass);
    } else if (givenProduct(row)) {
      row.yieldPercent = Quotient(Real48::Store(ExtendedMul(row.givenMillimoles.Load(), kHundred)),
                                  row.millimoles);
    }
  }
  std::string names;
  for (const std::string& name : limiting) {
    names += (names.empty() ? "" : ", ") + name;
  }
  if (!names.empty()) {
    reaction.Add(std::string(texts::kLimitingReagent), names);
  }
}

void AddAmountLines(LabReaction& reaction, char decimalMark) {
  for (const ReactionRow& row : reaction.rows) {
    if (row.leftMillimoles) {
      reaction.Add(texts::LeftOf(row.formula),
                   LabShown(*row.leftMillimoles, decimalMark, "mmol") + " (" +
                       ReactionMassText(*row.leftMilligrams, decimalMark) + ")");
    }
    if (row.yieldPercent) {
      reaction.Add(texts::YieldOf(row.formula), LabShown(*row.yieldPercent, decimalMark, "%"));
    }
  }
}

void Compute(LabReaction& reaction, const LabReactionInput& input, char decimalMark) {
  ReadReaction read;
  Read(read, input.equation, input.masses);
  if (!read.message.empty()) {
    reaction.message = std::move(read.message);
    reaction.unreadable = true;
    return;
  }
  const BalanceResult balance = BalanceReaction(read.matrix, read.given);
  reaction.message = BalanceMessage(read, balance);
  if (!reaction.message.empty()) {
    return;
  }
  reaction.balanced = BalancedText(read.equation, balance.coefficients);
  reaction.Add(std::string(texts::kBalanced), reaction.balanced);
  for (std::size_t column = 0; column < read.formulas.size(); ++column) {
    const ReactionSpecies& species = read.equation.species[column];
    const KeyedResult keyed = MolarMassThroughKeys(read.formulas[column].keys, decimalMark);
    if (!keyed.refusal.empty()) {
      reaction.message = texts::BadSpecies(species.formula, keyed.refusal);
      return;
    }
    ReactionRow row;
    row.formula = std::string(species.formula);
    row.coefficient = balance.coefficients[column];
    row.molarMass = keyed.molarMass;
    row.role = species.product ? ReactionRole::kProduct : ReactionRole::kReactant;
    reaction.rows.push_back(std::move(row));
    for (const std::string& note : read.formulas[column].notes) {
      if (std::find(reaction.notes.begin(), reaction.notes.end(), note) == reaction.notes.end()) {
        reaction.notes.push_back(note);
      }
    }
  }
  if (input.amounts.empty()) {
    return;
  }
  if (!ReadAmounts(reaction, input, decimalMark)) {
    reaction.unreadable = true;
    return;
  }
  WorkOutAmounts(reaction);
  if (reaction.message.empty()) {
    AddAmountLines(reaction, decimalMark);
  }
}

}  // namespace

LabReaction ComputeReaction(const LabReactionInput& input, char decimalMark) {
  LabReaction reaction;
  try {
    Compute(reaction, input, decimalMark);
  } catch (const FloatOverflowError& error) {
    reaction.message = std::string(error.what()) + ".";
  }
  if (!reaction.message.empty()) {
    reaction.lines.clear();
    reaction.rows.clear();
    reaction.balanced.clear();
    reaction.notes.clear();
  }
  return reaction;
}

std::string_view RoleText(ReactionRole role) {
  switch (role) {
    case ReactionRole::kReactant:
      return texts::kReactant;
    case ReactionRole::kLimiting:
      return texts::kLimiting;
    case ReactionRole::kExcess:
      return texts::kExcess;
    case ReactionRole::kProduct:
      return texts::kProduct;
  }
  return {};
}

std::string ReactionMassText(const Real48& milligrams, char decimalMark) {
  if (Less(milligrams, Real48::Store(kThousand))) {
    return LabShown(milligrams, decimalMark, InfoOf(LabUnit::kMilligram).text);
  }
  return LabShown(ScaledByPowerOfTen(milligrams, -3), decimalMark, InfoOf(LabUnit::kGram).text);
}

std::vector<std::string> ReactionTableHeader() {
  return {std::string(texts::kSpeciesColumn),   std::string(texts::kCoefficientColumn),
          std::string(texts::kMolarMassColumn), std::string(texts::kAmountColumn),
          std::string(texts::kMassColumn),      std::string(texts::kRoleColumn)};
}

std::vector<std::string> ReactionTableCells(const ReactionRow& row, char decimalMark) {
  return {row.formula,
          std::to_string(row.coefficient),
          LabShown(row.molarMass, decimalMark),
          row.hasAmount ? LabShown(row.millimoles, decimalMark) : std::string(),
          row.hasAmount ? ReactionMassText(row.milligrams, decimalMark) : std::string(),
          std::string(RoleText(row.role))};
}

std::string ReactionTableText(const LabReaction& reaction, char decimalMark) {
  std::string text;
  const auto addLine = [&](const std::vector<std::string>& cells) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      text += (cell == 0 ? "" : "\t") + VisibleText(cells[cell]);
    }
    text += '\n';
  };
  addLine(ReactionTableHeader());
  for (const ReactionRow& row : reaction.rows) {
    addLine(ReactionTableCells(row, decimalMark));
  }
  return text;
}

}  // namespace pesolab
