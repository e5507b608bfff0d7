#include "cli/cli_main.h"

#include "cli/arguments.h"
#include "cli/formula_batch.h"
#include "cli/formula_runner.h"
#include "cli/help_text.h"
#include "cli/key_script.h"
#include "numbers/system_decimal_mark.h"

namespace pesolab {

int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.arguments) {
    err << "pesolab-cli: " << parsed.error << "\nUse pesolab-cli --help para ver os comandos.\n";
    return kExitBadInput;
  }
  const CliArguments& arguments = *parsed.arguments;
  if (arguments.command == CliCommand::kHelp) {
    out << kHelpText;
    out.flush();
    return out ? kExitOk : kExitBadInput;
  }
  const char decimalMark = arguments.decimalMark.value_or(SystemDecimalMark());
  if (arguments.command == CliCommand::kKeys) {
    return RunKeyScript(in, out, err, {decimalMark, arguments.showState});
  }
  if (arguments.formula == "-") {
    return RunFormulaBatch(arguments.formulaCommand, in, decimalMark, out, err);
  }
  return RunFormulaCommand(arguments.formulaCommand, arguments.formula, arguments.amount,
                           decimalMark, out, err);
}

}  // namespace pesolab
