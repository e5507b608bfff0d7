// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: the formula keys, the molar-mass key and the two
// conversions, working on one CalcState and talking to the user only
// through the Platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/element_table.h"
#include "calc/platform.h"

namespace pesolab {

class Calculator {
 public:
  Calculator(Platform& platform, char decimalMark);

  void EnterElement(const ElementKey& key);
  void EnterDigit(char digit);
  void Clear();            // "Limpar"
  void MolarMass();        // "Massa Molar"
  void ConvertMgToMmol();  // "mg < >  mmol"
  void ConvertMmolToMg();  // "mmol < > mg"

  const CalcState& state() const { return state_; }

 private:
  // The additions reach the steps below through calc/additions_entry.h only.
  friend struct AdditionsEntry;

  // What tells the two conversions apart.
  struct Conversion {
    std::string_view prompt;
    Extended formulaMassLimit;
    Extended (*combine)(Extended amount, Extended formulaMass);
    std::string_view unit;
    std::string_view noteResult;
  };

  void CommitTerm();
  // The blank-count notice, the commit of the pending term, and the molar
  // mass's text in CountText.
  void CommitFormula();
  void Convert(const Conversion& conversion);
  // The text as the input box's text is read into Amount, or a refusal.
  std::optional<Real48> ReadAmount(std::string_view typed);
  // A conversion's steps once state_.Amount holds the amount.
  void ConvertAmount(const Conversion& conversion);
  static Conversion MgToMmol();
  static Conversion MmolToMg();
  // A stored value's text as the display shows it, without its unit.
  std::string ShownText(const Real48& value) const;
  // CountText followed by the unit, in the display.
  void ShowWithUnit(std::string_view unit);
  void ClearFormulaAfterResult();
  // Every change of CountText but a typed digit.
  void SetCountText(std::string_view text);

  Platform& platform_;
  char decimalMark_;
  CalcState state_{};
  // CountText's value while it holds typed digits only (none when it holds
  // anything else), so that each digit key extends the count it has.
  std::optional<std::uint64_t> countValue_ = 0;
};

}  // namespace pesolab
