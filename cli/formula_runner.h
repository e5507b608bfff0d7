// SPDX-License-Identifier: GPL-3.0-or-later
// The formula commands: a formula as chemists write it, keyed as its key
// presses, then the command's result key or steps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "cli/cli_contract.h"
#include "formula/formula_expansion.h"
#include "formula/formula_message.h"
#include "formula/mass_tables.h"

namespace pesolab {

// One element's row of the composition command, as it is shown (UTF-8).
struct ShareText {
  std::string_view symbol;
  std::uint64_t count = 0;
  std::string mass;     // g/mol, without the unit
  std::string percent;  // without the "%"
};

// One case of a formula command: the formula and its amounts as given (UTF-8).
struct FormulaCase {
  FormulaCommand command = FormulaCommand::kMass;
  std::string_view formula;
  std::array<std::string_view, kMaxAmounts> amounts{};
  std::size_t amountCount = 0;

  std::span<const std::string_view> Amounts() const { return {amounts.data(), amountCount}; }
};

struct FormulaOutcome {
  int exitCode = kExitOk;
  std::string message;          // UTF-8: the refusal, fault or formula message
  std::size_t badPosition = 0;  // of the formula, in characters, when that was the trouble

  // The formula's key presses (no result key); empty for a bad formula.
  std::vector<const CalculatorKey*> keys;

  // UTF-8, each as the display shows it, unit included: the molar mass, then
  // a conversion's result (the solution command: the amount in mmol, then
  // the mass in mg).
  std::span<const std::string> results() const { return {resultSlots.data(), resultCount}; }
  void AddResult(std::string_view latin1);
  void InsertResult(std::size_t at, std::string_view latin1);
  void Reset();
  // Input the calculator never sees: exit code 2 and the message.
  void SetBadInput(std::string text);

  // The composition command's rows and Hill formula.
  std::vector<ShareText> shares;
  std::string hill;

  // The table chosen with --table, which the tsv and json outputs name;
  // none when it was left to the default (the program's).
  std::optional<MassTable> table;
  // UTF-8, one for each element of the formula without a standard atomic
  // weight (NoStandardWeightNote).
  std::vector<std::string> notes;

  // Kept from case to case so that a batch allocates nothing once warm.
  std::array<std::string, kMaxResults> resultSlots;
  std::size_t resultCount = 0;
};

class FormulaRunner {
 public:
  // table: the one chosen with --table; none for the default, the program's.
  explicit FormulaRunner(char decimalMark, std::optional<MassTable> table = std::nullopt);
  ~FormulaRunner();

  // formula and amounts are UTF-8; the amounts are what is typed into the
  // input box (as many as the command takes, see kFormulaCommands).
  // outcome is overwritten.
  void Run(FormulaCommand command, std::string_view formula,
           std::span<const std::string_view> amounts, FormulaOutcome& outcome);
  void Run(const FormulaCase& formulaCase, FormulaOutcome& outcome) {
    Run(formulaCase.command, formulaCase.formula, formulaCase.Amounts(), outcome);
  }
  void Run(FormulaCommand command, std::string_view formula, std::string_view amount,
           FormulaOutcome& outcome) {
    Run(command, formula, std::span<const std::string_view>(&amount, 1), outcome);
  }

 private:
  class AnsweringPlatform;

  bool Expand(std::string_view formula, FormulaOutcome& outcome);
  void RunComposition(Calculator& calculator, FormulaOutcome& outcome);
  void RunSolution(Calculator& calculator, std::string_view concentration, std::string_view volume,
                   FormulaOutcome& outcome);
  // The Latin-1 text the input box would hold for a typed UTF-8 text.
  const std::string& InputBoxText(std::string_view utf8);

  char decimalMark_;
  std::optional<MassTable> table_;
  FormulaExpander expander_;
  std::string typed_;
  std::unique_ptr<AnsweringPlatform> platform_;
};

}  // namespace pesolab
