// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_empirical.h"

#include <algorithm>

#include "calc/element_table.h"
#include "calc/key_table.h"
#include "calc/limits.h"
#include "formula/composition.h"
#include "formula/element_symbols.h"
#include "formula/formula_expansion.h"
#include "formula/formula_message.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_texts.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

const Extended kHundred = ExtendedFromInt64(100);
// The extended values nearest to 0.5, 0.05 and 0.02.
const Extended kPercentSumTolerance = ExtendedDiv(ExtendedFromInt64(1), ExtendedFromInt64(2));
const Extended kEmpiricalTolerance = ExtendedDiv(ExtendedFromInt64(1), ExtendedFromInt64(20));
const Extended kMolecularTolerance = ExtendedDiv(ExtendedFromInt64(1), ExtendedFromInt64(50));
// Counts the keys can type: at most 13 digits.
const Extended kCountLimit = ExtendedFromInt64(9999999999999);

// The element of symbol in table, or null.
const ElementKey* ElementOf(std::string_view symbol, MassTable table) {
  if (table == MassTable::kCurrent) {
    const auto keys = CurrentElementKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const CalculatorKey& key) {
      return key.element->symbol == symbol;
    });
    return found == keys.end() ? nullptr : found->element;
  }
  const auto keys = ElementTable();
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [&](const ElementKey& key) { return key.symbol == symbol; });
  return found == keys.end() ? nullptr : &*found;
}

std::string_view BasisUnit(EmpiricalBasis basis) {
  switch (basis) {
    case EmpiricalBasis::kGrams:
      return "g";
    case EmpiricalBasis::kMilligrams:
      return "mg";
    default:
      return "%";
  }
}

struct Term {
  const ElementKey* element;
  Real48 value;
  bool rest;
};

class Empirical {
 public:
  Empirical(LabEmpirical& result, const LabEmpiricalInput& input, char decimalMark)
      : result_(result), input_(input), mark_(decimalMark) {}

  void Run() {
    if (ReadTerms() && CompleteAndCheckSum() && FindCounts() && KeyEmpirical()) {
      Molecular();
    }
  }

 private:
  bool Refuse(std::string message) {
    result_.message = std::move(message);
    return false;
  }

  bool ReadTerms() {
    std::size_t rests = 0;
    for (const LabEmpiricalRow& row : input_.rows) {
      const std::string_view symbol = TrimBlanks(row.symbol);
      if (symbol.empty() && IsBlankField(row.value)) {
        continue;
      }
      const ElementKey* element = ElementOf(symbol, input_.masses.table);
      if (element == nullptr) {
        const std::string text =
            IsElementSymbol(symbol)
                ? NotInProgramTableReason(symbol, input_.masses.howToChooseCurrent)
                : lab_texts::NotAnElement(symbol);
        return Refuse(lab_texts::FieldMessage(lab_texts::kElement, text));
      }
      if (std::any_of(terms_.begin(), terms_.end(),
                      [&](const Term& t) { return t.element == element; })) {
        return Refuse(lab_texts::ElementTwice(symbol));
      }
      const bool rest = input_.completeWithRest && IsBlankField(row.value);
      Term term{element, {}, rest};
      if (rest) {
        ++rests;
      } else {
        const std::string field =
            std::string(symbol) + " (" + std::string(BasisUnit(input_.basis)) + ")";
        LabRead read = ReadLabField(field, row.value, mark_);
        if (!read.value) {
          return Refuse(std::move(read.message));
        }
        term.value = *read.value;
      }
      terms_.push_back(term);
    }
    if (terms_.empty()) {
      return Refuse(std::string(lab_texts::kEmpiricalNoElements));
    }
    if (input_.completeWithRest && input_.basis != EmpiricalBasis::kPercent) {
      return Refuse(std::string(lab_texts::kRestOnlyWithPercent));
    }
    if (input_.completeWithRest && rests != 1) {
      return Refuse(std::string(lab_texts::kRestNeedsOneBlank));
    }
    return true;
  }

  bool CompleteAndCheckSum() {
    if (input_.basis != EmpiricalBasis::kPercent) {
      return true;
    }
    Real48 sum;
    for (const Term& term : terms_) {
      if (!term.rest) {
        sum = Real48::Store(ExtendedAdd(sum.Load(), term.value.Load()));
      }
    }
    for (Term& term : terms_) {
      if (term.rest) {
        term.value = Real48::Store(ExtendedSub(kHundred, sum.Load()));
        if (ExtendedLessEqual(term.value.Load(), kAmountFloor)) {
          return Refuse(std::string(lab_texts::kRestNotPositive));
        }
        sum = Real48::Store(ExtendedAdd(sum.Load(), term.value.Load()));
      }
    }
    const Extended off = ExtendedAbs(ExtendedSub(sum.Load(), kHundred));
    if (!ExtendedLessEqual(off, kPercentSumTolerance)) {
      return Refuse(lab_texts::PercentSum(LabShown(sum, mark_)));
    }
    return true;
  }

  bool FindCounts() {
    std::vector<Real48> moles;
    for (const Term& term : terms_) {
      moles.push_back(Real48::Store(ExtendedDiv(term.value.Load(), term.element->mass.Load())));
    }
    Real48 smallest = moles.front();
    for (const Real48& n : moles) {
      if (ExtendedLess(n.Load(), smallest.Load())) {
        smallest = n;
      }
    }
    std::string ratios;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
      const Real48 ratio = NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedDiv(moles[i].Load(), smallest.Load()));
      });
      result_.elements.push_back({std::string(terms_[i].element->symbol), ratio, 0});
      ratios += (i > 0 ? "; " : "") + std::string(terms_[i].element->symbol) + " " +
                LabShown(ratio, mark_);
    }
    result_.Add(std::string(lab_texts::kRatios), ratios);
    for (int k = 1; k <= kMaxEmpiricalMultiplier; ++k) {
      if (Fits(k)) {
        result_.multiplier = k;
        result_.Add(std::string(lab_texts::kMultiplier), std::to_string(k));
        return true;
      }
    }
    return Refuse(
        std::string(countsTooLarge_ ? lab_texts::kCountsTooLarge : lab_texts::kNoMultiplier));
  }

  // Every ratio times k near a whole number; the counts set from them.
  bool Fits(int k) {
    const Extended multiplier = ExtendedFromInt64(k);
    for (LabEmpiricalElement& element : result_.elements) {
      const Extended scaled = NamedResult(lab_texts::kRatios, [&] {
                                return Real48::Store(ExtendedMul(element.ratio.Load(), multiplier));
                              }).Load();
      const Extended whole = ExtendedRoundToInt(scaled);
      if (!ExtendedLessEqual(ExtendedAbs(ExtendedSub(scaled, whole)), kEmpiricalTolerance)) {
        return false;
      }
      if (ExtendedLess(kCountLimit, whole)) {
        countsTooLarge_ = true;
        return false;
      }
      element.count = static_cast<std::uint64_t>(ExtendedToInt64(whole));
    }
    return true;
  }

  // The formula of counts times factor, in Hill order, and its molar mass
  // from its keys.
  bool KeyFormula(std::uint64_t factor, std::string& formula, Real48& mass) {
    std::vector<ElementShare> shares;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
      shares.push_back({terms_[i].element, result_.elements[i].count * factor, {}, {}});
    }
    formula = HillFormula(shares);
    const LabFormula expanded = ExpandLabFormula(formula, input_.masses);
    if (!expanded.message.empty()) {
      return Refuse(std::string(lab_texts::kCountsTooLarge));
    }
    const KeyedResult keyed = MolarMassThroughKeys(expanded.keys, mark_);
    if (!keyed.refusal.empty()) {
      return Refuse(keyed.refusal);
    }
    mass = keyed.molarMass;
    result_.notes = expanded.notes;
    return true;
  }

  bool KeyEmpirical() {
    if (!KeyFormula(1, result_.empirical, result_.empiricalMass)) {
      return false;
    }
    result_.Add(std::string(lab_texts::kEmpiricalFormula), result_.empirical);
    result_.Add(std::string(lab_texts::kEmpiricalMass),
                LabShown(result_.empiricalMass, mark_, "g/mol"));
    return true;
  }

  void Molecular() {
    if (IsBlankField(input_.molarMass)) {
      return;
    }
    LabRead read = ReadLabField(lab_texts::kMolarMass, input_.molarMass, mark_);
    if (!read.value) {
      Refuse(std::move(read.message));
      return;
    }
    const Extended given = read.value->Load();
    const Real48 factor = Real48::Store(ExtendedDiv(given, result_.empiricalMass.Load()));
    Extended whole = ExtendedRoundToInt(factor.Load());
    if (ExtendedLess(whole, ExtendedFromInt64(1))) {
      whole = ExtendedFromInt64(1);
    }
    const Real48 multiple = Real48::Store(ExtendedMul(result_.empiricalMass.Load(), whole));
    const Real48 off =
        Real48::Store(ExtendedDiv(ExtendedAbs(ExtendedSub(given, multiple.Load())), given));
    if (!ExtendedLessEqual(off.Load(), kMolecularTolerance) || ExtendedLess(kCountLimit, whole)) {
      Refuse(lab_texts::MolecularTooFar(LabShown(result_.empiricalMass, mark_, "g/mol")));
      return;
    }
    if (!KeyFormula(static_cast<std::uint64_t>(ExtendedToInt64(whole)), result_.molecular,
                    result_.molecularMass)) {
      return;
    }
    result_.Add(std::string(lab_texts::kMolecularFormula), result_.molecular);
    result_.Add(std::string(lab_texts::kMolecularMass),
                LabShown(result_.molecularMass, mark_, "g/mol"));
  }

  LabEmpirical& result_;
  const LabEmpiricalInput& input_;
  char mark_;
  std::vector<Term> terms_;
  bool countsTooLarge_ = false;
};

}  // namespace

LabEmpirical ComputeEmpirical(const LabEmpiricalInput& input, char decimalMark) {
  LabEmpirical result;
  try {
    Empirical(result, input, decimalMark).Run();
  } catch (const FloatOverflowError& error) {
    result.message = std::string(error.what()) + ".";
  } catch (const LabResultRefused& refused) {
    result.message = refused.what();
  }
  return result;
}

}  // namespace pesolab
