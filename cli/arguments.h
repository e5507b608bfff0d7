// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of pesolab-cli.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_contract.h"
#include "formula/mass_tables.h"

namespace pesolab {

struct CliArguments {
  CliCommand command = CliCommand::kHelp;
  FormulaCommand formulaCommand = FormulaCommand::kMass;
  std::string formula;                // "-" reads the cases from standard input
  std::string amount;                 // the first number after the formula
  std::string volume;                 // the solution command's second number
  std::vector<std::string> operands;  // everything after the command's name
  bool showKeys = false;
  bool lineBuffered = false;  // each answer written as soon as it is ready
  OutputFormat format = OutputFormat::kText;
  bool showState = false;
  std::optional<char> decimalMark;  // Latin-1; nothing: the system's
  unsigned jobs = 0;                // the batch's worker count; 0: one a usable processor
  std::optional<MassTable> table;   // --table; nothing: the program's, not named in the output
};

struct ParsedArguments {
  std::optional<CliArguments> arguments;
  std::string error;  // UTF-8, when there are no arguments
};

// args without the program's name.
ParsedArguments ParseArguments(std::span<const std::string_view> args);

}  // namespace pesolab
