// SPDX-License-Identifier: GPL-3.0-or-later
// The formula commands on many cases: one a line in, one a line out.
#pragma once

#include <istream>
#include <ostream>

#include "cli/batch_engine.h"
#include "cli/formula_runner.h"

namespace pesolab {

struct FormulaBatchOptions {
  FormulaCommand command = FormulaCommand::kMass;
  char decimalMark = '.';
  unsigned workers = 0;  // see BatchWorkerCount (batch_engine.h)
  OutputFormat format = OutputFormat::kText;
  // Each case read, worked out and written before the next is read (by the
  // calling thread): for a person typing, or a program answering line by line.
  bool eachLine = false;
  // The table the formulas are worked out with, and whether it was chosen
  // with --table (and so is named in the output).
  MassTable table = MassTable::kProgram;
  bool tableChosen = false;
};

// Every command given "-": reads one case a line from in ("FORMULA";
// "FORMULA AMOUNT" for the conversions; "FORMULA CONCENTRATION VOLUME" for
// the solution command, the lab's when a number has a unit; the lab's
// operands for dilution and empirical) and writes one line for each, in
// order, in the output format (case_output.h, lab_command.h; text: the
// results separated by a tab, or the refusal, fault or formula message),
// after the tsv header row, through the one batch (batch_engine.h: workers,
// read and write errors, stop signals). The exit code is the worst case's,
// or 2 when out cannot be written or in could not be read.
int RunFormulaBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const FormulaBatchOptions& options);

}  // namespace pesolab
