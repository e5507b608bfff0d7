// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/additions_entry.h"

#include "calc/messages.h"

namespace pesolab {

std::optional<Real48> AdditionsEntry::ReadAmount(Calculator& calculator, std::string_view typed) {
  return calculator.ReadAmount(typed);
}

void AdditionsEntry::ConvertMmolToMgOf(Calculator& calculator, const Real48& amount) {
  ConvertStored(calculator, Calculator::MmolToMg(), amount);
}

void AdditionsEntry::ConvertMgToMmolOf(Calculator& calculator, const Real48& mass) {
  ConvertStored(calculator, Calculator::MgToMmol(), mass);
}

void AdditionsEntry::ConvertStored(Calculator& calculator, const Calculator::Conversion& conversion,
                                   const Real48& amount) {
  if (calculator.platform_.DisplayText().empty()) {
    calculator.platform_.ShowInfo(messages::kEnterFormulaFirst);
    return;
  }
  calculator.state_.Amount = amount;
  calculator.ConvertAmount(conversion);
}

AdditionsEntry::Snapshot AdditionsEntry::Save(const Calculator& calculator) {
  return {calculator.state_, calculator.countValue_};
}

void AdditionsEntry::Restore(Calculator& calculator, const Snapshot& snapshot) {
  calculator.state_ = snapshot.state;
  calculator.countValue_ = snapshot.countValue;
}

}  // namespace pesolab
