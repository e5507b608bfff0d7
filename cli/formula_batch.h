// SPDX-License-Identifier: GPL-3.0-or-later
// The formula commands on many cases: one a line in, one a line out.
#pragma once

#include <istream>
#include <ostream>

#include "cli/formula_runner.h"

namespace pesolab {

struct FormulaBatchOptions {
  FormulaCommand command = FormulaCommand::kMass;
  char decimalMark = '.';
  unsigned workers = 0;  // see BatchWorkerCount
  OutputFormat format = OutputFormat::kText;
  // Each case read, worked out and written before the next is read (by the
  // calling thread): for a person typing, or a program answering line by line.
  bool eachLine = false;
  // The table the formulas are worked out with, and whether it was chosen
  // with --table (and so is named in the output).
  MassTable table = MassTable::kProgram;
  bool tableChosen = false;
};

// How many workers a batch asked for `workers` takes: that many, at most
// kMaxBatchWorkers; for 0 one a processor this process may run on.
unsigned BatchWorkerCount(unsigned workers);

// Reads one case a line from in ("FORMULA"; "FORMULA AMOUNT" for the
// conversions; "FORMULA CONCENTRATION VOLUME" for the solution command) and
// writes one line for each, in order, in the output format (case_output.h;
// text: the results separated by a tab, or the refusal, fault or formula
// message), after the tsv header row. The cases are worked out by `workers`
// threads (BatchWorkerCount; 1: by the calling thread alone, with no worker
// thread) on blocks of lines, a bounded number of blocks at a time, so
// memory stays the same whatever the input's length. The exit code is the
// worst case's, or 2 when out cannot be written.
int RunFormulaBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const FormulaBatchOptions& options);

}  // namespace pesolab
