// The formula commands on many cases: one a line in, one a line out.
#pragma once

#include <istream>
#include <ostream>

#include "cli/formula_runner.h"

namespace pesolab {

inline constexpr unsigned kMaxBatchWorkers = 8;

// Reads one case a line from in ("FORMULA", or "FORMULA AMOUNT" for the
// conversions) and writes one line for each, in order: the results separated
// by a tab, or the refusal, fault or formula message. The cases are worked
// out by `workers` threads (0: one a processor this process may run on, at
// most kMaxBatchWorkers; 1: by the calling thread alone, with no worker
// thread) on blocks of lines, a bounded number of blocks at a time, so
// memory stays the same whatever the input's length. The exit code is the
// worst case's, or 2 when out cannot be written.
// How many workers a batch asked for `workers` takes.
unsigned BatchWorkerCount(unsigned workers);

int RunFormulaBatch(FormulaCommand command, std::istream& in, char decimalMark, std::ostream& out,
                    std::ostream& err, unsigned workers = 0);

}  // namespace pesolab
