// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_keys.h"

#include <optional>

#include "calc/additions_entry.h"
#include "calc/calculator.h"
#include "calc/messages.h"
#include "formula/formula_expansion.h"
#include "formula/formula_message.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

const Real48 kOneMilligram = Real48::FromWords(0x0081, 0x0000, 0x0000);

// Acknowledges every box: the molar-mass note gives the committed molar
// mass, the blank-count notice and the result notes pass, anything else is
// the refusal.
class QuietPlatform : public Platform {
 public:
  explicit QuietPlatform(KeyedResult& result) : result_(result) {}
  void Watch(const Calculator& calculator) { calculator_ = &calculator; }

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override { display_.assign(text); }
  void ShowInfo(std::string_view text) override {
    if (text == messages::kNoteMolarMass) {
      result_.molarMass = calculator_->state().FormulaMass;
    } else if (text != messages::kBlankCountIsOne && !messages::IsResultNote(text)) {
      Refuse(text);
    }
  }
  void ShowError(std::string_view text) override { Refuse(text); }
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return {}; }

  void Refuse(std::string_view latin1) {
    if (result_.refusal.empty()) {
      result_.refusal = Latin1ToUtf8(latin1);
    }
  }

 private:
  KeyedResult& result_;
  const Calculator* calculator_ = nullptr;
  std::string display_;
};

}  // namespace

LabFormula ExpandLabFormula(std::string_view formula, const LabMasses& masses) {
  LabFormula expanded;
  FormulaExpander expander(masses.table);
  if (const std::optional<FormulaError> error = expander.Expand(formula, expanded.keys)) {
    expanded.keys.clear();
    expanded.message = BadFormulaMessage(formula, *error, masses.howToChooseCurrent);
    return expanded;
  }
  for (const CurrentElement* element : ElementsWithoutStandardWeight(expanded.keys)) {
    expanded.notes.push_back(NoStandardWeightNote(*element));
  }
  return expanded;
}

KeyedResult ConvertThroughKeys(std::span<const CalculatorKey* const> keys,
                               KeyedConversion conversion, const Real48& amount, char decimalMark) {
  KeyedResult result;
  QuietPlatform platform(result);
  Calculator calculator(platform, decimalMark);
  platform.Watch(calculator);
  for (const CalculatorKey* key : keys) {
    if (std::optional<std::string> fault = DispatchKey(calculator, *key)) {
      result.overflowed = result.refusal.empty();
      platform.Refuse(*fault);
    }
    if (!result.refusal.empty()) {
      return result;
    }
  }
  std::optional<std::string> fault = RunAsHandler([&] {
    if (conversion == KeyedConversion::kMmolToMg) {
      AdditionsEntry::ConvertMmolToMgOf(calculator, amount);
    } else {
      AdditionsEntry::ConvertMgToMmolOf(calculator, amount);
    }
  });
  if (fault) {
    result.overflowed = result.refusal.empty();
    platform.Refuse(*fault);
  }
  if (result.refusal.empty()) {
    result.result = calculator.state().ConversionResult;
  }
  return result;
}

KeyedResult MolarMassThroughKeys(std::span<const CalculatorKey* const> keys, char decimalMark) {
  return ConvertThroughKeys(keys, KeyedConversion::kMgToMmol, kOneMilligram, decimalMark);
}

}  // namespace pesolab
