// What pesolab-cli promises its callers, written down once: the commands it
// knows, its exit codes, the longest input line it reads and the messages
// any command can end with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pesolab {

enum class CliCommand { kHelp, kVersion, kKeys, kFormula };
enum class FormulaCommand {
  kMass,
  kMgToMmol,
  kMmolToMg,
  kComposition,
  kSolution,
  kDilution,
  kEmpirical
};
enum class OutputFormat { kText, kTsv, kJson };

inline constexpr std::string_view kKeysCommandName = "keys";

struct FormulaCommandName {
  std::string_view name;
  FormulaCommand command;
  std::size_t amounts;  // the numbers that follow the formula
};
inline constexpr FormulaCommandName kFormulaCommandNames[] = {
    {"mass", FormulaCommand::kMass, 0},
    {"mg-to-mmol", FormulaCommand::kMgToMmol, 1},
    {"mmol-to-mg", FormulaCommand::kMmolToMg, 1},
    {"composition", FormulaCommand::kComposition, 0},
    {"solution", FormulaCommand::kSolution, 2},
    // The lab's: their operands are read by cli/lab_command.h.
    {"dilution", FormulaCommand::kDilution, 4},
    {"empirical", FormulaCommand::kEmpirical, 1},
};

// Whether the command's operands are the lab's (any number, read by
// cli/lab_command.h) rather than a formula and a fixed count of amounts.
constexpr bool TakesLabOperands(FormulaCommand command) {
  return command == FormulaCommand::kDilution || command == FormulaCommand::kEmpirical;
}
inline constexpr std::size_t kMaxAmounts = 2;

constexpr const FormulaCommandName& NameOf(FormulaCommand command) {
  for (const FormulaCommandName& name : kFormulaCommandNames) {
    if (name.command == command) {
      return name;
    }
  }
  return kFormulaCommandNames[0];
}

// Exit codes, worst last.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // a refusal or a fault of the calculator
inline constexpr int kExitBadInput =
    2;  // bad input, a script error or output that cannot be written

// No command keeps more of a line of standard input than this.
inline constexpr std::size_t kMaxLineBytes = 4096;

namespace cli_messages {

// Every message on standard error starts so.
inline constexpr std::string_view kPrefix = "pesolab-cli: ";
inline constexpr std::string_view kWriteFailed = "pesolab-cli: não foi possível escrever a saída\n";
inline constexpr std::string_view kSeeHelp = "Use pesolab-cli --help para ver os comandos.\n";

inline std::string LineTooLong() {
  return "linha com mais de " + std::to_string(kMaxLineBytes) + " bytes";
}

}  // namespace cli_messages
}  // namespace pesolab
