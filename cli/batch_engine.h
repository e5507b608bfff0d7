// SPDX-License-Identifier: GPL-3.0-or-later
// The one batch of pesolab-cli: every command given "-" reads its cases one
// a line from standard input and writes one line for each, in order, through
// here. The command brings only its case's work (BatchCase); the reading
// (line limit, read errors), the workers, the writing (whole lines, write
// errors, stop signals) and --line-buffered are the same for all.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace pesolab {

// A command's work on one case of a batch; each worker has its own, kept
// from case to case (so that a warm batch allocates nothing).
class BatchCase {
 public:
  virtual ~BatchCase() = default;
  // Appends the output line of the case on line (UTF-8 or not, without its
  // line end), with its line end; tooLong: the line was over the limit and
  // line is empty. Returns the case's exit code.
  virtual int Run(std::string_view line, bool tooLong, std::string& out) = 0;
};

using BatchCaseMaker = std::function<std::unique_ptr<BatchCase>()>;

struct BatchOptions {
  unsigned workers = 0;  // see BatchWorkerCount
  // Each case read, worked out and written before the next is read (by the
  // calling thread): for a person typing, or a program answering line by line.
  bool eachLine = false;
  std::string header;  // written before the first case (the tsv header row)
};

// How many workers a batch asked for `workers` takes: that many, at most
// kMaxBatchWorkers; for 0 one a processor this process may run on.
unsigned BatchWorkerCount(unsigned workers);

// Reads in a line at a time (at most kMaxLineBytes kept) and writes each
// case's line, in order, after the header. The cases are worked out by
// `workers` threads (BatchWorkerCount; 1: by the calling thread alone, with
// no worker thread) on blocks of lines, a bounded number of blocks at a
// time, so memory stays the same whatever the input's length. Reading stops
// at a read error (told once the lines before it are written) and when out
// cannot be written. The exit code is the worst case's, or 2 when out cannot
// be written or in could not be read.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const BatchCaseMaker& makeCase);

}  // namespace pesolab
