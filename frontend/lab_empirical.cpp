// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_empirical.h"

#include <algorithm>
#include <numeric>
#include <utility>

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
#include "numbers/number_text.h"
#include "text/ascii.h"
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

// Half a unit in the last place written: "40.0" stands for 39.95 to 40.05,
// "40" for 39.5 to 40.5, "4.0E1" for 39.5 to 40.5. The text is one
// ReadLabField read as a number.
Real48 HalfOfLastPlace(std::string_view utf8) {
  const std::string_view text = TrimBlanks(utf8);
  const std::size_t exponentAt = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponentAt);
  const std::size_t mark = mantissa.find_first_of(".,");
  int place = 0;
  if (mark != std::string_view::npos) {
    place -=
        static_cast<int>(std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(mark),
                                       mantissa.end(), [](char c) { return IsAsciiDigit(c); }));
  }
  if (exponentAt != std::string_view::npos) {
    int exponent = 0;
    const std::string_view digits = text.substr(exponentAt + 1);
    for (char c : digits) {
      if (IsAsciiDigit(c) && exponent < 10000) {
        exponent = exponent * 10 + (c - '0');
      }
    }
    place += digits.starts_with('-') ? -exponent : exponent;
  }
  place = std::clamp(place, -4000, 4000);
  return Real48::Store(
      ScaleByPowerOfTen(ExtendedFromInt64(5), static_cast<std::int16_t>(place - 1)));
}

// x rounded down and up to whole numbers.
Extended Floor(Extended x) {
  const Extended whole = ExtendedRoundToInt(x);
  return ExtendedLess(x, whole) ? ExtendedSub(whole, ExtendedFromInt64(1)) : whole;
}
Extended Ceiling(Extended x) {
  const Extended whole = ExtendedRoundToInt(x);
  return ExtendedLess(whole, x) ? ExtendedAdd(whole, ExtendedFromInt64(1)) : whole;
}

struct Term {
  const ElementKey* element;
  Real48 value;
  bool rest;
  Real48 half = {};  // of the last place written; the rest's: the others' added up
};

// Counts that allow more combinations than this are too imprecise to list.
constexpr std::size_t kMaxCombinations = 4096;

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
        term.half = HalfOfLastPlace(row.value);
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
    Real48 halves;
    for (const Term& term : terms_) {
      if (!term.rest) {
        halves = Real48::Store(ExtendedAdd(halves.Load(), term.half.Load()));
      }
    }
    for (Term& term : terms_) {
      if (term.rest) {
        term.half = halves;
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

  // Each value stands for an interval (half a unit in its last place either
  // side), and so does each element's amount and its ratio to the smallest
  // amount. A multiplier k fits when the smallest amount's element counts k
  // and every other element's ratio interval times k, widened by
  // kEmpiricalTolerance, holds a whole number; the smallest k that fits
  // wins. Of the counts it allows, a formula is kept when one amount scale
  // fits every element at once and its counts have no common divisor. More
  // than one kept: the values do not decide, and the candidates are named.
  bool FindCounts() {
    std::vector<Real48> moles;
    for (const Term& term : terms_) {
      const Extended mass = term.element->mass.Load();
      moles.push_back(Real48::Store(ExtendedDiv(term.value.Load(), mass)));
      const Real48 low = Real48::Store(ExtendedSub(term.value.Load(), term.half.Load()));
      const Real48 high = Real48::Store(ExtendedAdd(term.value.Load(), term.half.Load()));
      if (!ExtendedLess(ExtendedFromInt64(0), low.Load())) {
        return Refuse(std::string(lab_texts::kEmpiricalImprecise));
      }
      lowMoles_.push_back(Real48::Store(ExtendedDiv(low.Load(), mass)));
      highMoles_.push_back(Real48::Store(ExtendedDiv(high.Load(), mass)));
    }
    for (std::size_t i = 1; i < moles.size(); ++i) {
      if (ExtendedLess(moles[i].Load(), moles[smallest_].Load())) {
        smallest_ = i;
      }
    }
    std::string ratios;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
      const Real48 ratio = NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedDiv(moles[i].Load(), moles[smallest_].Load()));
      });
      result_.elements.push_back({std::string(terms_[i].element->symbol), ratio, 0});
      ratios += (i > 0 ? "; " : "") + std::string(terms_[i].element->symbol) + " " +
                LabShown(ratio, mark_);
      lowRatios_.push_back(NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedDiv(lowMoles_[i].Load(), highMoles_[smallest_].Load()));
      }));
      highRatios_.push_back(NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedDiv(highMoles_[i].Load(), lowMoles_[smallest_].Load()));
      }));
    }
    result_.Add(std::string(lab_texts::kRatios), ratios);
    for (int k = 1; k <= kMaxEmpiricalMultiplier; ++k) {
      std::vector<std::vector<std::uint64_t>> candidates;
      if (!Candidates(k, candidates)) {
        return false;
      }
      if (candidates.empty()) {
        continue;
      }
      if (candidates.size() > 1) {
        return Refuse(
            lab_texts::EmpiricalAmbiguous(CandidateFormulas(candidates), candidates.size()));
      }
      for (std::size_t i = 0; i < terms_.size(); ++i) {
        result_.elements[i].count = candidates.front()[i];
      }
      result_.multiplier = k;
      result_.Add(std::string(lab_texts::kMultiplier), std::to_string(k));
      return true;
    }
    return Refuse(
        std::string(countsTooLarge_ ? lab_texts::kCountsTooLarge : lab_texts::kNoMultiplier));
  }

  // The counts multiplier k allows, smallest first (fewest atoms, then the
  // counts in the order given); false when refused.
  bool Candidates(int k, std::vector<std::vector<std::uint64_t>>& candidates) {
    const Extended multiplier = ExtendedFromInt64(k);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
      if (i == smallest_) {
        ranges.emplace_back(k, k);
        continue;
      }
      const Real48 lowScaled = NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedMul(lowRatios_[i].Load(), multiplier));
      });
      const Real48 highScaled = NamedResult(lab_texts::kRatios, [&] {
        return Real48::Store(ExtendedMul(highRatios_[i].Load(), multiplier));
      });
      const Real48 low = Real48::Store(ExtendedSub(lowScaled.Load(), kEmpiricalTolerance));
      const Real48 high = Real48::Store(ExtendedAdd(highScaled.Load(), kEmpiricalTolerance));
      const Extended one = ExtendedFromInt64(1);
      Extended first = Ceiling(low.Load());
      const Extended last = Floor(high.Load());
      if (ExtendedLess(first, one)) {
        first = one;
      }
      if (ExtendedLess(last, first)) {
        return true;
      }
      if (ExtendedLess(kCountLimit, last)) {
        countsTooLarge_ = true;
        return true;
      }
      ranges.emplace_back(ExtendedToInt64(first), ExtendedToInt64(last));
      combinations *= static_cast<std::size_t>(ranges.back().second - ranges.back().first + 1);
      if (combinations > kMaxCombinations) {
        return Refuse(std::string(lab_texts::kEmpiricalImprecise));
      }
    }
    std::vector<std::uint64_t> counts;
    for (const auto& range : ranges) {
      counts.push_back(range.first);
    }
    for (;;) {
      if (OneScaleFits(counts) && NoCommonDivisor(counts)) {
        candidates.push_back(counts);
      }
      std::size_t at = 0;
      while (at < counts.size() && counts[at] == ranges[at].second) {
        counts[at] = ranges[at].first;
        ++at;
      }
      if (at == counts.size()) {
        break;
      }
      ++counts[at];
    }
    const auto atoms = [](const std::vector<std::uint64_t>& c) {
      return std::accumulate(c.begin(), c.end(), std::uint64_t{0});
    };
    // The counts compared one by one: the vectors' own ordering put
    // (2,1,14,20) before (2,1,13,21) in the s390x build run under qemu.
    const auto countsBefore = [](const std::vector<std::uint64_t>& a,
                                 const std::vector<std::uint64_t>& b) {
      for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
          return a[i] < b[i];
        }
      }
      return a.size() < b.size();
    };
    std::sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
      return atoms(a) != atoms(b) ? atoms(a) < atoms(b) : countsBefore(a, b);
    });
    return true;
  }

  // Whether one scale (counts per amount) puts every element's amount
  // interval on its count, give or take the tolerance.
  bool OneScaleFits(const std::vector<std::uint64_t>& counts) const {
    Extended lowest{};
    Extended highest{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const Extended count = ExtendedFromInt64(static_cast<std::int64_t>(counts[i]));
      const Real48 fewest = Real48::Store(ExtendedSub(count, kEmpiricalTolerance));
      const Real48 most = Real48::Store(ExtendedAdd(count, kEmpiricalTolerance));
      const Extended low = Real48::Store(ExtendedDiv(fewest.Load(), highMoles_[i].Load())).Load();
      const Extended high = Real48::Store(ExtendedDiv(most.Load(), lowMoles_[i].Load())).Load();
      if (i == 0 || ExtendedLess(lowest, low)) {
        lowest = low;
      }
      if (i == 0 || ExtendedLess(high, highest)) {
        highest = high;
      }
    }
    return ExtendedLessEqual(lowest, highest);
  }

  static bool NoCommonDivisor(const std::vector<std::uint64_t>& counts) {
    std::uint64_t divisor = 0;
    for (std::uint64_t count : counts) {
      divisor = std::gcd(divisor, count);
    }
    return divisor == 1;
  }

  // The first candidates' formulas, in Hill order.
  std::vector<std::string> CandidateFormulas(
      const std::vector<std::vector<std::uint64_t>>& candidates) const {
    std::vector<std::string> formulas;
    for (const std::vector<std::uint64_t>& counts : candidates) {
      if (formulas.size() == lab_texts::kMaxEmpiricalCandidates) {
        break;
      }
      std::vector<ElementShare> shares;
      for (std::size_t i = 0; i < terms_.size(); ++i) {
        shares.push_back({terms_[i].element, counts[i], {}, {}});
      }
      formulas.push_back(HillFormula(shares));
    }
    return formulas;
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
  // Each element's amount at the ends of its interval, and its ratio's.
  std::vector<Real48> lowMoles_;
  std::vector<Real48> highMoles_;
  std::vector<Real48> lowRatios_;
  std::vector<Real48> highRatios_;
  std::size_t smallest_ = 0;  // the element of the smallest amount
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
