// SPDX-License-Identifier: GPL-3.0-or-later
// A formula command on the one case of the command line.
#pragma once

#include <optional>
#include <string>

#include "cli/case_output.h"
#include "cli/cli_contract.h"

namespace pesolab {

// What goes to standard output and to standard error, and the exit code.
struct FormulaCommandOutput {
  int exitCode = kExitOk;
  std::string out;
  std::string err;
};

// text: the results one a line, a message on standard error (a bad formula
// with a mark under its character); tsv and json: the header and the line of
// the case (case_output.h), the message only inside it. With showKeys, only
// the key script that keys the case on the calculator: the formula's keys
// and the command's result key, one caption a line.
// table: the one chosen with --table, none for the default.
FormulaCommandOutput RunFormulaCommand(const FormulaCase& formulaCase, char decimalMark,
                                       OutputFormat format, bool showKeys,
                                       std::optional<MassTable> table = std::nullopt);

}  // namespace pesolab
