// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/formula_runner.h"

#include <optional>

#include "calc/additions_entry.h"
#include "calc/calculator.h"
#include "calc/limits.h"
#include "calc/messages.h"
#include "calc/shown_number.h"
#include "formula/composition.h"
#include "numbers/short_string.h"
#include "text/latin1.h"

namespace pesolab {

void FormulaOutcome::AddResult(std::string_view latin1) {
  InsertResult(resultCount, latin1);
}

void FormulaOutcome::InsertResult(std::size_t at, std::string_view latin1) {
  if (resultCount == resultSlots.size() || at > resultCount) {
    return;  // no command shows more
  }
  for (std::size_t i = resultCount; i > at; --i) {
    resultSlots[i].swap(resultSlots[i - 1]);
  }
  ++resultCount;
  std::string& slot = resultSlots[at];
  slot.clear();
  AppendLatin1AsUtf8(slot, latin1);
}

void FormulaOutcome::SetBadInput(std::string text) {
  Reset();
  exitCode = kExitBadInput;
  message = std::move(text);
}

void FormulaOutcome::Reset() {
  exitCode = kExitOk;
  message.clear();
  badPosition = 0;
  keys.clear();
  resultCount = 0;
  shares.clear();
  hill.clear();
  notes.clear();  // the table stays: it is the runner's, not the case's
}

// Acknowledges every box: a note makes the display a result, the blank-count
// notice passes, anything else is a refusal.
class FormulaRunner::AnsweringPlatform : public Platform {
 public:
  void Start(std::string_view amount, FormulaOutcome& outcome, const Calculator* calculator,
             std::size_t maxResults) {
    amount_ = amount;
    outcome_ = &outcome;
    calculator_ = calculator;
    maxResults_ = maxResults;
    display_.Assign({});
  }
  void SetAmount(std::string_view amount) { amount_ = amount; }

  // The stored molar mass at the last conversion's molar-mass note.
  const Real48& molarMass() const { return molarMass_; }

  std::string_view DisplayText() const override { return display_.view(); }
  void SetDisplayText(std::string_view text) override { display_.Assign(text); }
  void AppendDisplayText(std::string_view tail) override { display_.Append(tail); }

  void ShowInfo(std::string_view text) override {
    if (text == messages::kBlankCountIsOne) {
      return;
    }
    if (messages::IsResultNote(text)) {
      if (text == messages::kNoteMolarMass) {
        molarMass_ = calculator_->state().FormulaMass;
      }
      if (outcome_->resultCount < maxResults_) {
        outcome_->AddResult(display_.view());
      }
      return;
    }
    Refuse(text);
  }
  void ShowError(std::string_view text) override { Refuse(text); }

  std::string AskText(std::string_view, std::string_view, std::string_view) override {
    return std::string(amount_);
  }

  void Refuse(std::string_view latin1) {
    outcome_->exitCode = kExitRefused;
    outcome_->message.clear();
    AppendLatin1AsUtf8(outcome_->message, latin1);
  }

 private:
  std::string_view amount_;
  FormulaOutcome* outcome_ = nullptr;
  const Calculator* calculator_ = nullptr;
  std::size_t maxResults_ = 0;
  Real48 molarMass_;
  // As the display holds it, at most 255 characters; in place, so a key
  // costs no allocation and no call to copy its caption.
  ShortString<kShortStringMax> display_;
};

FormulaRunner::FormulaRunner(char decimalMark, std::optional<MassTable> table)
    : decimalMark_(decimalMark),
      table_(table),
      expander_(table.value_or(MassTable::kProgram)),
      platform_(std::make_unique<AnsweringPlatform>()) {}

FormulaRunner::~FormulaRunner() = default;

const std::string& FormulaRunner::InputBoxText(std::string_view utf8) {
  // A character the input box could not take stands as one that is no part
  // of a number, and the edit line holds at most 255 characters.
  typed_ = Utf8ToLatin1Replacing(utf8, '?');
  if (typed_.size() > kShortStringMax) {
    typed_.resize(kShortStringMax);
  }
  return typed_;
}

bool FormulaRunner::Expand(std::string_view formula, FormulaOutcome& outcome) {
  const std::optional<FormulaError> error = expander_.Expand(formula, outcome.keys);
  if (!error) {
    // Only the current table has elements without a standard weight; the
    // program's keys are none of them, and looking each up costs every case.
    if (table_ == MassTable::kCurrent) {
      for (const CurrentElement* element : ElementsWithoutStandardWeight(outcome.keys)) {
        outcome.notes.push_back(NoStandardWeightNote(*element));
      }
    }
    return true;
  }
  outcome.SetBadInput(BadFormulaMessage(formula, *error, cli_messages::kChooseCurrentTable));
  outcome.badPosition = error->position;
  return false;
}

void FormulaRunner::Run(FormulaCommand command, std::string_view formula,
                        std::span<const std::string_view> amounts, FormulaOutcome& outcome) {
  outcome.Reset();
  outcome.table = table_;
  if (!Expand(formula, outcome)) {
    return;
  }
  // Nothing but blanks is no formula either: every formula has an element key.
  if (outcome.keys.empty()) {
    outcome.SetBadInput(std::string(cli_messages::kEmptyFormula));
    return;
  }
  const FormulaCommandRow& row = RowOf(command);
  const std::string_view first =
      row.amountCount > 0 && !amounts.empty() ? amounts[0] : std::string_view();
  if (row.AnswersKeyBox()) {
    InputBoxText(first);
  } else {
    typed_.clear();
  }
  Calculator calculator(*platform_, decimalMark_);
  platform_->Start(typed_, outcome, &calculator, row.resultCount);
  for (const CalculatorKey* key : outcome.keys) {
    if (std::optional<std::string> fault = DispatchKey(calculator, *key)) {
      outcome.exitCode = kExitRefused;
      outcome.message = std::move(*fault);
    }
    if (outcome.exitCode != kExitOk) {
      return;
    }
  }
  std::optional<std::string> fault;
  if (command == FormulaCommand::kComposition) {
    fault = RunAsHandler([&] { RunComposition(calculator, outcome); });
  } else if (command == FormulaCommand::kSolution) {
    const std::string_view volume = amounts.size() > 1 ? amounts[1] : std::string_view();
    fault = RunAsHandler([&] { RunSolution(calculator, first, volume, outcome); });
  } else {
    fault = DispatchKey(calculator, CommandKey(row.key));
  }
  if (fault) {
    outcome.exitCode = kExitRefused;
    outcome.message = std::move(*fault);
  }
}

// The molar mass as the mg-to-mmol key commits and shows it (the same steps
// and refusals as the molar-mass key, but the stored molar mass is still
// there at its note), then each element's share of it.
void FormulaRunner::RunComposition(Calculator& calculator, FormulaOutcome& outcome) {
  platform_->SetAmount("1");
  calculator.ConvertMgToMmol();
  if (outcome.exitCode != kExitOk) {
    return;
  }
  const std::vector<ElementShare> shares = Composition(outcome.keys, platform_->molarMass());
  for (const ElementShare& share : shares) {
    ShareText& text = outcome.shares.emplace_back();
    text.symbol = share.element->symbol;
    text.count = share.count;
    AppendLatin1AsUtf8(text.mass, ShownValueText(share.mass, decimalMark_));
    AppendLatin1AsUtf8(text.percent, ShownValueText(share.percent, decimalMark_));
  }
  outcome.hill = HillFormula(shares);
}

// Concentration (mol/L) times volume (mL) is the amount in mmol, each read
// as the input box's text is read; that amount then goes through the
// mmol-to-mg key's steps.
void FormulaRunner::RunSolution(Calculator& calculator, std::string_view concentration,
                                std::string_view volume, FormulaOutcome& outcome) {
  std::optional<Real48> factors[2];
  const std::string_view texts[2] = {concentration, volume};
  for (std::size_t i = 0; i < 2; ++i) {
    factors[i] = AdditionsEntry::ReadAmount(calculator, InputBoxText(texts[i]));
    if (!factors[i]) {
      return;
    }
    if (ExtendedLessEqual(factors[i]->Load(), kAmountFloor)) {
      platform_->Refuse(messages::kInvalidValues);
      return;
    }
  }
  const Real48 millimoles = Real48::Store(ExtendedMul(factors[0]->Load(), factors[1]->Load()));
  // The amount shows after the molar mass, also when the mass in mg overflows.
  const auto showAmount = [&] {
    if (outcome.resultCount > 0) {
      std::string shown = ShownValueText(millimoles, decimalMark_);
      shown += messages::kMillimoles;
      outcome.InsertResult(1, shown);
    }
  };
  try {
    AdditionsEntry::ConvertMmolToMgOf(calculator, millimoles);
  } catch (const FloatOverflowError&) {
    showAmount();
    throw;
  }
  showAmount();
}

}  // namespace pesolab
