#include "cli/formula_runner.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "calc/calculator.h"
#include "calc/messages.h"
#include "cli/text_encoding.h"
#include "numbers/short_string.h"

namespace pesolab {

void FormulaOutcome::AddResult(std::string_view latin1) {
  if (resultCount == resultSlots.size()) {
    return;  // no command shows more
  }
  std::string& slot = resultSlots[resultCount++];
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
  resultCount = 0;
}

// Acknowledges every box: a note makes the display a result, the blank-count
// notice passes, anything else is a refusal.
class FormulaRunner::Platform : public pesolab::Platform {
 public:
  void Start(std::string_view amount, FormulaOutcome& outcome) {
    amount_ = amount;
    outcome_ = &outcome;
    display_.clear();
  }

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override { display_.assign(text); }

  void ShowInfo(std::string_view text) override {
    if (text == messages::kBlankCountIsOne) {
      return;
    }
    if (messages::IsResultNote(text)) {
      outcome_->AddResult(display_);
      return;
    }
    Refuse(text);
  }
  void ShowError(std::string_view text) override { Refuse(text); }

  std::string AskText(std::string_view, std::string_view, std::string_view) override {
    return std::string(amount_);
  }

 private:
  void Refuse(std::string_view text) {
    outcome_->exitCode = kExitRefused;
    outcome_->message.clear();
    AppendLatin1AsUtf8(outcome_->message, text);
  }

  std::string_view amount_;
  FormulaOutcome* outcome_ = nullptr;
  std::string display_;
};

namespace {

const CalculatorKey& ResultKey(FormulaCommand command) {
  const KeyKind kind = command == FormulaCommand::kMass       ? KeyKind::kMolarMass
                       : command == FormulaCommand::kMgToMmol ? KeyKind::kMgToMmol
                                                              : KeyKind::kMmolToMg;
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == kind) {
      return key;
    }
  }
  return CalculatorKeys().front();  // every kind has its key
}

std::string BadFormulaMessage(std::string_view formula, std::size_t position) {
  std::string message = "fórmula inválida na posição " + std::to_string(position) + ": ";
  const std::size_t at = position - 1;
  const std::size_t length = DecodeUtf8Char(formula, at).length;
  if (length == 0) {
    return message + "o texto não é UTF-8 válido";
  }
  const auto byte = static_cast<unsigned char>(formula[at]);
  if (byte < 0x20 || byte == 0x7F) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", byte);
    return message + "o caractere de controle " + code + " não é símbolo de elemento nem algarismo";
  }
  return message + "\"" + std::string(formula.substr(at, length)) +
         "\" não é símbolo de elemento nem algarismo";
}

// Valid UTF-8 without control characters.
bool IsPrintable(std::string_view text) {
  const auto isControl = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  };
  return IsValidUtf8(text) && std::none_of(text.begin(), text.end(), isControl);
}

}  // namespace

FormulaRunner::FormulaRunner(char decimalMark)
    : decimalMark_(decimalMark), platform_(std::make_unique<Platform>()) {}

FormulaRunner::~FormulaRunner() = default;

void FormulaRunner::Run(FormulaCommand command, std::string_view formula, std::string_view amount,
                        FormulaOutcome& outcome) {
  outcome.Reset();
  if (const std::size_t bad = formulaKeys_.Parse(formula, keys_); bad != 0) {
    outcome.SetBadInput(BadFormulaMessage(formula, bad));
    outcome.badPosition = bad;
    return;
  }
  typed_.clear();
  if (command != FormulaCommand::kMass) {
    // A character the input box could not take stands as one that is no part
    // of a number, and the edit line holds at most 255 characters.
    typed_ = Utf8ToLatin1Replacing(amount, '?');
    if (typed_.size() > kShortStringMax) {
      typed_.resize(kShortStringMax);
    }
  }

  platform_->Start(typed_, outcome);
  Calculator calculator(*platform_, decimalMark_);
  keys_.push_back(&ResultKey(command));
  for (const CalculatorKey* key : keys_) {
    if (std::optional<std::string> fault = DispatchKey(calculator, *key)) {
      outcome.exitCode = kExitRefused;
      outcome.message = std::move(*fault);
    }
    if (outcome.exitCode != kExitOk) {
      return;
    }
  }
}

FormulaCommandOutput RunFormulaCommand(FormulaCommand command, std::string_view formula,
                                       std::string_view amount, char decimalMark) {
  FormulaRunner runner(decimalMark);
  FormulaOutcome outcome;
  runner.Run(command, formula, amount, outcome);
  FormulaCommandOutput output;
  output.exitCode = outcome.exitCode;
  for (const std::string& result : outcome.results()) {
    output.out += result;
    output.out += '\n';
  }
  if (!outcome.message.empty()) {
    output.err = std::string(cli_messages::kPrefix) + outcome.message + "\n";
    if (outcome.badPosition != 0 && IsPrintable(formula)) {
      // The formula, with a mark under its first bad character.
      output.err +=
          "  " + std::string(formula) + "\n  " + std::string(outcome.badPosition - 1, ' ') + "^\n";
    }
  }
  return output;
}

}  // namespace pesolab
