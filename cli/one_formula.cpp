// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/one_formula.h"

#include <optional>

#include "cli/formula_runner.h"
#include "frontend/formula_paste.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

// The byte where the formula's character at position (from 1, counted as
// the formula's messages count them: one a byte that continues none) starts.
std::size_t OffsetOfPosition(std::string_view formula, std::size_t position) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < formula.size(); ++offset) {
    if ((static_cast<unsigned char>(formula[offset]) & 0xC0) != 0x80 && ++seen == position) {
      break;
    }
  }
  return offset;
}

// The script for the keys command: the formula's keys, then the result key
// whose digits the command shows first, with the typed amount for a
// conversion.
std::string BuildKeyScript(const FormulaCase& formulaCase, const FormulaOutcome& outcome) {
  std::string script;
  for (const CalculatorKey* key : outcome.keys) {
    script += key->caption;
    script += '\n';
  }
  const FormulaCommandRow& row = RowOf(formulaCase.command);
  script += CommandKey(row.key).caption;
  script += '\n';
  if (!row.AnswersKeyBox()) {
    return script;
  }
  script += "answer: ";
  // One line of valid UTF-8 by now (the arguments' check).
  script += formulaCase.amountCount > 0 ? formulaCase.amounts[0] : "";
  script += '\n';
  return script;
}

}  // namespace

FormulaCommandOutput RunFormulaCommand(const FormulaCase& formulaCase, char decimalMark,
                                       OutputFormat format, bool showKeys,
                                       std::optional<MassTable> table) {
  FormulaRunner runner(decimalMark, table);
  FormulaOutcome outcome;
  runner.Run(formulaCase.command, formulaCase.formula, formulaCase.Amounts(), outcome);
  FormulaCommandOutput output;
  output.exitCode = outcome.exitCode;
  if (const std::optional<std::string> read = DecimalCountAsHydrate(formulaCase.formula)) {
    output.err = std::string(cli_messages::kPrefix) + std::string(cli_messages::kReadAsHydrate) +
                 VisibleText(*read) + "\n";
  }
  if (showKeys && outcome.exitCode != kExitBadInput) {
    output.exitCode = kExitOk;
    output.out = BuildKeyScript(formulaCase, outcome);
    return output;
  }
  if (format != OutputFormat::kText) {
    AppendHeader(format, formulaCase.command, output.out, table.has_value());
    AppendCaseLine(format, formulaCase, outcome, output.out);
    return output;
  }
  AppendResultsText(formulaCase.command, outcome, '\n', output.out);
  for (const std::string& note : outcome.notes) {
    output.err +=
        std::string(cli_messages::kPrefix) + std::string(cli_messages::kNotePrefix) + note + "\n";
  }
  if (!outcome.message.empty()) {
    output.err += std::string(cli_messages::kPrefix) + outcome.message + "\n";
    if (outcome.badPosition != 0) {
      // The formula, with a mark under its first bad character.
      const std::size_t bad = OffsetOfPosition(formulaCase.formula, outcome.badPosition);
      output.err += "  " + VisibleText(formulaCase.formula) + "\n  " +
                    std::string(VisibleWidth(formulaCase.formula.substr(0, bad)), ' ') + "^\n";
    }
  }
  return output;
}

}  // namespace pesolab
