// SPDX-License-Identifier: GPL-3.0-or-later
// Every option of pesolab-cli, in one table: the parser recognises an option
// by it, and the bash completion is made from it at build time
// (cli/bash_completion.h), so that neither can fall behind the other.
#pragma once

#include <span>
#include <string_view>

#include "cli/cli_contract.h"

namespace pesolab {

enum class CliOption {
  kHelp,
  kVersion,
  kState,
  kShowKeys,
  kLineBuffered,
  kFormat,
  kDecimalMark,
  kJobs,
  kTable,
};

// What follows the option, as "--name VALUE" or "--name=VALUE".
enum class OptionValue {
  kNone,
  kWord,         // one of values
  kCharacter,    // one character; values lists the usual ones
  kWorkerCount,  // 1 to kMaxBatchWorkers
};

// Where on the command line the program takes an option: before the command,
// or after the command's name, by the kind of command.
enum OptionPlace : unsigned {
  kBeforeCommand = 1U << 0U,
  kAfterKeys = 1U << 1U,
  kAfterFormulaCommand = 1U << 2U,  // a formula and its amounts: mass ... solution
  kAfterLabCommand = 1U << 3U,      // the lab's operands: dilution, empirical
  kAnywhere = kBeforeCommand | kAfterKeys | kAfterFormulaCommand | kAfterLabCommand,
};

struct CliOptionRow {
  CliOption option;
  std::string_view name;   // "--format"
  std::string_view alias;  // "-h", or nothing
  OptionValue value;
  std::string_view values;  // the words a completion offers for the value, blank-separated
  unsigned places;          // OptionPlace bits
};

// Options are order-free: these places are where the parser accepts each.
inline constexpr CliOptionRow kCliOptions[] = {
    {CliOption::kHelp, "--help", "-h", OptionValue::kNone, {}, kAnywhere},
    {CliOption::kVersion, "--version", {}, OptionValue::kNone, {}, kAnywhere},
    {CliOption::kDecimalMark, "--decimal-mark", {}, OptionValue::kCharacter, ", .", kAnywhere},
    {CliOption::kFormat, "--format", {}, OptionValue::kWord, "text tsv json", kAnywhere},
    {CliOption::kLineBuffered, "--line-buffered", {}, OptionValue::kNone, {}, kAnywhere},
    {CliOption::kJobs,
     "--jobs",
     {},
     OptionValue::kWorkerCount,
     {},
     kBeforeCommand | kAfterFormulaCommand | kAfterLabCommand},
    {CliOption::kShowKeys,
     "--show-keys",
     {},
     OptionValue::kNone,
     {},
     kBeforeCommand | kAfterFormulaCommand},
    {CliOption::kState, "--state", {}, OptionValue::kNone, {}, kBeforeCommand | kAfterKeys},
    {CliOption::kTable,
     "--table",
     {},
     OptionValue::kWord,
     "programa atual",
     kBeforeCommand | kAfterFormulaCommand | kAfterLabCommand},
};

// The row of an option as written: its name or alias alone, or, for one
// that takes a value, "--name=VALUE"; nothing for any other argument.
const CliOptionRow* FindCliOption(std::string_view arg);

// The place after a formula command's name.
constexpr OptionPlace PlaceAfter(FormulaCommand command) {
  return TakesLabOperands(command) ? kAfterLabCommand : kAfterFormulaCommand;
}

}  // namespace pesolab
