#include "cli/one_formula.h"

#include <algorithm>

#include "cli/formula_runner.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

// Valid UTF-8 without control characters.
bool IsPrintable(std::string_view text) {
  const auto isControl = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  };
  return IsValidUtf8(text) && std::none_of(text.begin(), text.end(), isControl);
}

// The script for the keys command: the formula's keys, then the result key
// whose digits the command shows first, with the typed amount for a
// conversion.
std::string KeyScript(const FormulaCase& formulaCase, const FormulaOutcome& outcome) {
  std::string script;
  for (const CalculatorKey* key : outcome.keys) {
    script += key->caption;
    script += '\n';
  }
  switch (formulaCase.command) {
    case FormulaCommand::kMgToMmol:
      script += "mg < >  mmol\nanswer: ";
      break;
    case FormulaCommand::kMmolToMg:
      script += "mmol < > mg\nanswer: ";
      break;
    default:
      script += "Massa Molar\n";
      return script;
  }
  const std::string_view amount = formulaCase.amountCount > 0 ? formulaCase.amounts[0] : "";
  script += amount.substr(0, amount.find_first_of("\r\n"));
  script += '\n';
  return script;
}

}  // namespace

FormulaCommandOutput RunFormulaCommand(const FormulaCase& formulaCase, char decimalMark,
                                       OutputFormat format, bool showKeys) {
  FormulaRunner runner(decimalMark);
  FormulaOutcome outcome;
  runner.Run(formulaCase.command, formulaCase.formula, formulaCase.Amounts(), outcome);
  FormulaCommandOutput output;
  output.exitCode = outcome.exitCode;
  if (showKeys && outcome.exitCode != kExitBadInput) {
    output.exitCode = kExitOk;
    output.out = KeyScript(formulaCase, outcome);
    return output;
  }
  if (format != OutputFormat::kText) {
    AppendHeader(format, formulaCase.command, output.out);
    AppendCaseLine(format, formulaCase, outcome, output.out);
    return output;
  }
  AppendResultsText(formulaCase.command, outcome, '\n', output.out);
  if (!outcome.message.empty()) {
    output.err = std::string(cli_messages::kPrefix) + outcome.message + "\n";
    if (outcome.badPosition != 0 && IsPrintable(formulaCase.formula)) {
      // The formula, with a mark under its first bad character.
      output.err += "  " + std::string(formulaCase.formula) + "\n  " +
                    std::string(outcome.badPosition - 1, ' ') + "^\n";
    }
  }
  return output;
}

}  // namespace pesolab
