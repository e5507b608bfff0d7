// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_main.h"

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_contract.h"
#include "cli/formula_batch.h"
#include "cli/formula_runner.h"
#include "cli/help_text.h"
#include "cli/key_script.h"
#include "cli/lab_command.h"
#include "cli/one_formula.h"
#include "numbers/system_decimal_mark.h"

namespace pesolab {
namespace {

int Written(const FormulaCommandOutput& output, CliIo& io) {
  const bool written = io.WriteOut(output.out);
  io.WriteErr(output.err);
  if (!written) {
    io.WriteErr(cli_messages::kWriteFailed);
    return kExitBadInput;
  }
  return output.exitCode;
}

int RunOneFormula(const CliArguments& arguments, char decimalMark, CliIo& io) {
  const std::vector<std::string_view> operands(arguments.operands.begin(),
                                               arguments.operands.end());
  if (!arguments.showKeys && IsLabCase(arguments.formulaCommand, operands)) {
    return Written(RunLabCase(arguments.formulaCommand, operands, decimalMark, arguments.format,
                              arguments.table),
                   io);
  }
  FormulaCase formulaCase;
  formulaCase.command = arguments.formulaCommand;
  formulaCase.formula = arguments.formula;
  formulaCase.amounts = {arguments.amount, arguments.volume};
  formulaCase.amountCount = RowOf(arguments.formulaCommand).amountCount;
  return Written(RunFormulaCommand(formulaCase, decimalMark, arguments.format, arguments.showKeys,
                                   arguments.table),
                 io);
}

}  // namespace

int RunCli(std::span<const std::string_view> args, CliIo& io) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.arguments) {
    io.WriteErr(std::string(cli_messages::kPrefix) + parsed.error + "\n" +
                std::string(cli_messages::kSeeHelp));
    return kExitBadInput;
  }
  const CliArguments& arguments = *parsed.arguments;
  if (arguments.command == CliCommand::kHelp) {
    if (io.WriteOut(kHelpText)) {
      return kExitOk;
    }
    io.WriteErr(cli_messages::kWriteFailed);
    return kExitBadInput;
  }
  if (arguments.command == CliCommand::kVersion) {
    if (io.WriteOut("pesolab-cli " PESOLAB_VERSION "\n")) {
      return kExitOk;
    }
    io.WriteErr(cli_messages::kWriteFailed);
    return kExitBadInput;
  }
  const bool readsInput = arguments.command == CliCommand::kKeys || arguments.formula == "-";
  if (readsInput && io.InputIsOutput()) {
    io.WriteErr(cli_messages::kInputIsOutput);
    return kExitBadInput;
  }
  const bool eachLine = readsInput && (arguments.lineBuffered || io.OutputIsTerminal());
  if (eachLine) {
    io.Out().setf(std::ios::unitbuf);  // every write goes out at once
  }
  // The system's mark costs a locale look-up: only when none is given.
  const char decimalMark = arguments.decimalMark ? *arguments.decimalMark : SystemDecimalMark();
  if (arguments.command == CliCommand::kKeys) {
    return RunKeyScript(io.In(), io.Out(), io.Err(),
                        {decimalMark, arguments.showState, arguments.format});
  }
  if (arguments.formula == "-") {
    return RunFormulaBatch(
        io.In(), io.Out(), io.Err(),
        {arguments.formulaCommand, decimalMark, arguments.jobs, arguments.format, eachLine,
         arguments.table.value_or(MassTable::kProgram), arguments.table.has_value()});
  }
  return RunOneFormula(arguments, decimalMark, io);
}

}  // namespace pesolab
