// The calculator: the formula keys, the molar-mass key and the two
// conversions, working on one CalcState and talking to the user only
// through the Platform.
#pragma once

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
  void CommitTerm();

  Platform& platform_;
  char decimalMark_;
  CalcState state_{};
};

}  // namespace pesolab
