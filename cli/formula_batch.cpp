// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/formula_batch.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch_engine.h"
#include "cli/case_output.h"
#include "cli/cli_contract.h"
#include "cli/lab_command.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

// The case a line holds: the formula, then for the commands that take
// amounts a blank and the first one, and for the solution command a blank and
// the second one.
struct SplitLine {
  FormulaCase formulaCase;
  std::string_view missing;  // the message when an amount is missing
};

SplitLine Split(FormulaCommand command, std::string_view line) {
  SplitLine split;
  split.formulaCase.command = command;
  split.formulaCase.formula = line;
  if (TrimWhiteSpace(line).empty()) {
    split.missing = cli_messages::kEmptyFormula;
    return split;
  }
  const std::span<const AmountFacts> wanted = RowOf(command).amounts();
  if (wanted.empty()) {
    return split;
  }
  const std::size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) {
    split.missing = wanted[0].missing;
    return split;
  }
  split.formulaCase.formula = line.substr(0, blank);
  std::string_view rest = line.substr(blank + 1);
  if (wanted.size() == 2) {
    const std::size_t start = std::min(rest.find_first_not_of(" \t"), rest.size());
    const std::size_t second = rest.find_first_of(" \t", start);
    if (second == std::string_view::npos) {
      split.missing = wanted[1].missing;
      return split;
    }
    split.formulaCase.amounts[1] = rest.substr(second + 1);
    rest = rest.substr(0, second);
  }
  split.formulaCase.amounts[0] = rest;
  split.formulaCase.amountCount = wanted.size();
  return split;
}

std::optional<MassTable> Chosen(const FormulaBatchOptions& options) {
  return options.tableChosen ? std::optional(options.table) : std::nullopt;
}

// A formula command's case: the formula and amounts pressed on the keys.
class FormulaLineCase : public BatchCase {
 public:
  explicit FormulaLineCase(const FormulaBatchOptions& options)
      : command_(options.command),
        format_(options.format),
        runner_(options.decimalMark, Chosen(options)) {
    outcome_.table = Chosen(options);
  }

  int Run(std::string_view line, bool tooLong, std::string& out) override {
    FormulaCase formulaCase{command_, {}, {}, 0};
    if (tooLong) {
      outcome_.SetBadInput(cli_messages::LineTooLong());
    } else {
      const SplitLine split = Split(command_, line);
      formulaCase = split.formulaCase;
      if (!split.missing.empty()) {
        outcome_.SetBadInput(std::string(split.missing));
      } else {
        runner_.Run(formulaCase, outcome_);
      }
    }
    AppendCaseLine(format_, formulaCase, outcome_, out);
    return outcome_.exitCode;
  }

 private:
  FormulaCommand command_;
  OutputFormat format_;
  FormulaRunner runner_;
  FormulaOutcome outcome_;
};

// A lab command's case (cli/lab_command.h).
class LabLineCase : public BatchCase {
 public:
  explicit LabLineCase(const FormulaBatchOptions& options) : options_(options) {}

  int Run(std::string_view line, bool tooLong, std::string& out) override {
    return RunLabLine(options_.command, line, tooLong, options_.decimalMark, options_.format, out,
                      Chosen(options_));
  }

 private:
  FormulaBatchOptions options_;
};

// A command that takes either: each line goes where its operands say.
class EitherLineCase : public BatchCase {
 public:
  explicit EitherLineCase(const FormulaBatchOptions& options) : formula_(options), lab_(options) {}

  int Run(std::string_view line, bool tooLong, std::string& out) override {
    const bool lab = !tooLong && LineIsLabCase(command_, line);
    return lab ? lab_.Run(line, false, out) : formula_.Run(line, tooLong, out);
  }

 private:
  FormulaCommand command_ = FormulaCommand::kSolution;
  FormulaLineCase formula_;
  LabLineCase lab_;
};

std::unique_ptr<BatchCase> MakeCase(const FormulaBatchOptions& options) {
  switch (RowOf(options.command).operands) {
    case CaseOperands::kLab:
      return std::make_unique<LabLineCase>(options);
    case CaseOperands::kFormulaAndAmountsOrLab:
      return std::make_unique<EitherLineCase>(options);
    case CaseOperands::kFormulaAndAmounts:
      break;
  }
  return std::make_unique<FormulaLineCase>(options);
}

}  // namespace

int RunFormulaBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const FormulaBatchOptions& options) {
  BatchOptions batch{options.workers, options.eachLine, {}};
  if (options.format == OutputFormat::kTsv && TakesLabOperands(options.command)) {
    batch.header = LabTsvHeader(options.tableChosen);
  } else {
    AppendHeader(options.format, options.command, batch.header, options.tableChosen);
  }
  return RunBatch(in, out, err, batch, [&options] { return MakeCase(options); });
}

}  // namespace pesolab
