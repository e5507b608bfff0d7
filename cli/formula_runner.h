// The formula commands: a formula keyed as written, then one result key.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "cli/cli_contract.h"
#include "cli/formula.h"

namespace pesolab {

struct FormulaOutcome {
  int exitCode = kExitOk;
  std::string message;          // UTF-8: the refusal, fault or formula message
  std::size_t badPosition = 0;  // of the formula, when that was the trouble

  // UTF-8, each as the display shows it: the molar mass, then a conversion's result.
  std::span<const std::string> results() const { return {resultSlots.data(), resultCount}; }
  void AddResult(std::string_view latin1);
  void Reset();
  // Input the calculator never sees: exit code 2 and the message.
  void SetBadInput(std::string text);

  // Kept from case to case so that a batch allocates nothing once warm.
  std::array<std::string, 2> resultSlots;
  std::size_t resultCount = 0;
};

class FormulaRunner {
 public:
  explicit FormulaRunner(char decimalMark);
  ~FormulaRunner();

  // formula and amount are UTF-8; amount is what is typed into the input box
  // (unused by kMass). outcome is overwritten.
  void Run(FormulaCommand command, std::string_view formula, std::string_view amount,
           FormulaOutcome& outcome);

 private:
  class Platform;

  char decimalMark_;
  FormulaKeys formulaKeys_;
  std::vector<const CalculatorKey*> keys_;
  std::string typed_;
  std::unique_ptr<Platform> platform_;
};

// One case from the command line: what goes to standard output (the
// results, one a line) and to standard error (a message), and the exit code.
struct FormulaCommandOutput {
  int exitCode = kExitOk;
  std::string out;
  std::string err;
};
FormulaCommandOutput RunFormulaCommand(FormulaCommand command, std::string_view formula,
                                       std::string_view amount, char decimalMark);

}  // namespace pesolab
