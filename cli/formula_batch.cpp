#include "cli/formula_batch.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "cli/case_output.h"
#include "cli/cli_contract.h"
#include "cli/line_reader.h"

namespace pesolab {
namespace {

constexpr std::size_t kBlockLines = 1024;
constexpr std::size_t kBlockBytes = 1 << 16;  // a block stops taking lines past this

// A run of input lines and, once worked out, their output lines.
struct Block {
  std::string text;               // the lines one after the other
  std::vector<std::size_t> ends;  // where each line ends in text
  std::vector<bool> tooLong;      // a line over the limit, its text dropped
  std::string output;
  int worst = kExitOk;
  bool done = false;

  std::size_t size() const { return ends.size(); }
  std::string_view Line(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
  }
  void Clear() {
    text.clear();
    ends.clear();
    tooLong.clear();
    output.clear();
    worst = kExitOk;
    done = false;
  }
};

// Fills block from reader; false when the input had no line left.
bool ReadBlock(LineReader& reader, std::string& line, Block& block) {
  while (block.size() < kBlockLines && block.text.size() < kBlockBytes) {
    const LineStatus status = reader.Next(line);
    if (status == LineStatus::kEnd || status == LineStatus::kReadFailed) {
      break;  // a read error is told once the lines before it are answered
    }
    const bool tooLong = status == LineStatus::kTooLong;
    if (!tooLong) {
      block.text += line;
    }
    block.ends.push_back(block.text.size());
    block.tooLong.push_back(tooLong);
  }
  return block.size() > 0;
}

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
  const std::size_t wanted = NameOf(command).amounts;
  if (wanted == 0) {
    return split;
  }
  const std::size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) {
    split.missing = "falta a quantidade depois da fórmula";
    return split;
  }
  split.formulaCase.formula = line.substr(0, blank);
  std::string_view rest = line.substr(blank + 1);
  if (wanted == 2) {
    const std::size_t start = std::min(rest.find_first_not_of(" \t"), rest.size());
    const std::size_t second = rest.find_first_of(" \t", start);
    if (second == std::string_view::npos) {
      split.missing = "falta o volume depois da concentração";
      return split;
    }
    split.formulaCase.amounts[1] = rest.substr(second + 1);
    rest = rest.substr(0, second);
  }
  split.formulaCase.amounts[0] = rest;
  split.formulaCase.amountCount = wanted;
  return split;
}

// Works out every case of a block with one runner.
class BlockWorker {
 public:
  BlockWorker(FormulaCommand command, char decimalMark, OutputFormat format)
      : command_(command), format_(format), runner_(decimalMark) {}

  void Work(Block& block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
      const FormulaCase formulaCase = RunCase(block.Line(i), block.tooLong[i]);
      block.worst = std::max(block.worst, outcome_.exitCode);
      AppendCaseLine(format_, formulaCase, outcome_, block.output);
    }
  }

 private:
  FormulaCase RunCase(std::string_view line, bool tooLong) {
    if (tooLong) {
      outcome_.SetBadInput(cli_messages::LineTooLong());
      return FormulaCase{command_, {}, {}, 0};
    }
    const SplitLine split = Split(command_, line);
    if (!split.missing.empty()) {
      outcome_.SetBadInput(std::string(split.missing));
    } else {
      runner_.Run(command_, split.formulaCase.formula, split.formulaCase.Amounts(), outcome_);
    }
    return split.formulaCase;
  }

  FormulaCommand command_;
  OutputFormat format_;
  FormulaRunner runner_;
  FormulaOutcome outcome_;
};

// Threads that work out the blocks handed to them, in any order.
class WorkerPool {
 public:
  WorkerPool(unsigned count, FormulaCommand command, char decimalMark, OutputFormat format) {
    for (unsigned i = 0; i < count; ++i) {
      threads_.emplace_back(
          [this, command, decimalMark, format] { Serve(command, decimalMark, format); });
    }
  }
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }

  void Submit(Block& block) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(&block);
    }
    workAvailable_.notify_one();
  }

  void WaitFor(const Block& block) {
    std::unique_lock lock(mutex_);
    blockDone_.wait(lock, [&] { return block.done; });
  }

 private:
  void Serve(FormulaCommand command, char decimalMark, OutputFormat format) {
    BlockWorker worker(command, decimalMark, format);
    for (;;) {
      Block* block = nullptr;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) {
          return;
        }
        block = queue_.front();
        queue_.pop_front();
      }
      worker.Work(*block);
      {
        std::lock_guard lock(mutex_);
        block->done = true;
      }
      blockDone_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable blockDone_;
  std::deque<Block*> queue_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

// The processors this process may run on (taskset, cgroups), which can be
// fewer than the machine has.
unsigned UsableProcessors() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    return static_cast<unsigned>(CPU_COUNT(&set));
  }
#endif
  return std::thread::hardware_concurrency();
}

// One worker: the calling thread reads, works out and writes each block in turn.
void RunInThisThread(FormulaCommand command, char decimalMark, OutputFormat format,
                     LineReader& reader, std::ostream& out, int& worst, bool& writeFailed) {
  BlockWorker worker(command, decimalMark, format);
  Block block;
  std::string line;
  while (!writeFailed && ReadBlock(reader, line, block)) {
    worker.Work(block);
    worst = std::max(worst, block.worst);
    writeFailed =
        !out.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
    block.Clear();
  }
}

// Several workers: the calling thread reads and writes, the pool works out.
void RunOnWorkers(unsigned workerCount, FormulaCommand command, char decimalMark,
                  OutputFormat format, LineReader& reader, std::ostream& out, int& worst,
                  bool& writeFailed) {
  // Two blocks a worker: one being worked out while the next one waits.
  std::vector<Block> ring(2 * workerCount);
  std::string line;
  std::size_t inFlight = 0;
  WorkerPool pool(workerCount, command, decimalMark, format);
  // Blocks are written in the order their lines came in.
  std::size_t oldest = 0;  // the slot of the oldest block in flight
  std::size_t next = 0;    // the slot the next lines go to
  const auto retireOldest = [&] {
    Block& block = ring[oldest];
    pool.WaitFor(block);
    worst = std::max(worst, block.worst);
    const auto size = static_cast<std::streamsize>(block.output.size());
    writeFailed = writeFailed || !out.write(block.output.data(), size);
    block.Clear();
    --inFlight;
    oldest = (oldest + 1) % ring.size();
  };
  while (!writeFailed) {
    if (inFlight == ring.size()) {
      retireOldest();  // frees the slot at next
    }
    if (writeFailed || !ReadBlock(reader, line, ring[next])) {
      break;
    }
    pool.Submit(ring[next]);
    ++inFlight;
    next = (next + 1) % ring.size();
  }
  while (inFlight > 0) {
    retireOldest();
  }
}

}  // namespace

unsigned BatchWorkerCount(unsigned workers) {
  if (workers > 0) {
    return std::min(workers, kMaxBatchWorkers);
  }
  return std::clamp(UsableProcessors(), 1u, kMaxBatchWorkers);
}

int RunFormulaBatch(FormulaCommand command, std::istream& in, char decimalMark, std::ostream& out,
                    std::ostream& err, unsigned workers, OutputFormat format) {
  const unsigned workerCount = BatchWorkerCount(workers);
  LineReader reader(in, kMaxLineBytes);
  int worst = kExitOk;
  std::string header;
  AppendHeader(format, command, header);
  bool writeFailed = !out.write(header.data(), static_cast<std::streamsize>(header.size()));
  // Each way stops at once when writing has failed.
  if (workerCount == 1) {
    RunInThisThread(command, decimalMark, format, reader, out, worst, writeFailed);
  } else {
    RunOnWorkers(workerCount, command, decimalMark, format, reader, out, worst, writeFailed);
  }
  out.flush();
  if (writeFailed || !out) {
    err << cli_messages::kWriteFailed;
    return kExitBadInput;
  }
  if (!reader.failure().empty()) {
    err << cli_messages::kPrefix << reader.failure() << '\n';
    return kExitBadInput;
  }
  return worst;
}

}  // namespace pesolab
