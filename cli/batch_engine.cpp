// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_engine.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "cli/cli_contract.h"
#include "cli/line_reader.h"
#include "cli/worker_thread.h"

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
bool ReadBlock(LineReader& reader, std::string& line, Block& block, std::size_t maxLines) {
  while (block.size() < maxLines && block.text.size() < kBlockBytes) {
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

// Stops between lines once abandoned is set: nothing of the block will be written.
void Work(BatchCase& batchCase, Block& block, const std::atomic<bool>* abandoned = nullptr) {
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (abandoned != nullptr && abandoned->load(std::memory_order_relaxed)) {
      return;
    }
    block.worst =
        std::max(block.worst, batchCase.Run(block.Line(i), block.tooLong[i], block.output));
  }
}

// Threads that work out the blocks handed to them, in any order.
class WorkerPool {
 public:
  // Up to count threads: as many as the system lets this process make.
  WorkerPool(unsigned count, const BatchCaseMaker& makeCase) {
    for (unsigned i = 0; i < count; ++i) {
      std::unique_ptr<WorkerThread> thread = WorkerThread::Start(
          [this, batchCase = std::shared_ptr<BatchCase>(makeCase())] { Serve(*batchCase); });
      if (!thread) {
        break;
      }
      threads_.push_back(std::move(thread));
    }
  }
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    workAvailable_.notify_all();
    threads_.clear();  // each joins
  }

  std::size_t size() const { return threads_.size(); }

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

  // Once the output has failed, the blocks in flight are of no use: those
  // waiting are dropped and those being worked out stop at their next line,
  // so that the program ends at once rather than after all of them.
  void Abandon() {
    abandoned_.store(true, std::memory_order_relaxed);
    {
      std::lock_guard lock(mutex_);
      for (Block* block : queue_) {
        block->done = true;
      }
      queue_.clear();
    }
    blockDone_.notify_all();
  }

 private:
  void Serve(BatchCase& batchCase) {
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
      Work(batchCase, *block, &abandoned_);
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
  std::atomic<bool> abandoned_ = false;
  std::vector<std::unique_ptr<WorkerThread>> threads_;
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

// Where the worked-out blocks go, in order, and how the batch has gone so far.
class BatchOutput {
 public:
  explicit BatchOutput(std::ostream& out) : out_(out) {}

  // Writes text; nothing more once writing has failed.
  void Write(std::string_view text) {
    writeFailed_ =
        writeFailed_ || !out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void Flush() { writeFailed_ = writeFailed_ || !out_.flush(); }
  void Retire(Block& block) {
    worst_ = std::max(worst_, block.worst);
    Write(block.output);
    block.Clear();
  }

  bool writeFailed() const { return writeFailed_; }
  int worst() const { return worst_; }

 private:
  std::ostream& out_;
  int worst_ = kExitOk;
  bool writeFailed_ = false;
};

// One worker: the calling thread reads, works out and writes each block in turn.
void RunInThisThread(const BatchOptions& options, const BatchCaseMaker& makeCase,
                     LineReader& reader, BatchOutput& output) {
  const std::unique_ptr<BatchCase> batchCase = makeCase();
  Block block;
  std::string line;
  const std::size_t blockLines = options.eachLine ? 1 : kBlockLines;
  while (!output.writeFailed() && ReadBlock(reader, line, block, blockLines)) {
    Work(*batchCase, block);
    output.Retire(block);
    if (options.eachLine) {
      output.Flush();
    }
  }
}

// Several workers: the calling thread reads and writes, the pool works out.
// Fewer threads than asked for do the same work; none, and the calling
// thread does it alone.
void RunOnWorkers(unsigned workerCount, const BatchOptions& options, const BatchCaseMaker& makeCase,
                  LineReader& reader, BatchOutput& output) {
  WorkerPool pool(workerCount, makeCase);
  if (pool.size() == 0) {
    RunInThisThread(options, makeCase, reader, output);
    return;
  }
  // Two blocks a worker: one being worked out while the next one waits.
  std::vector<Block> ring(2 * pool.size());
  std::string line;
  std::size_t inFlight = 0;
  // Blocks are written in the order their lines came in.
  std::size_t oldest = 0;  // the slot of the oldest block in flight
  std::size_t next = 0;    // the slot the next lines go to
  const auto retireOldest = [&] {
    Block& block = ring[oldest];
    pool.WaitFor(block);
    output.Retire(block);
    --inFlight;
    oldest = (oldest + 1) % ring.size();
  };
  while (!output.writeFailed()) {
    if (inFlight == ring.size()) {
      retireOldest();  // frees the slot at next
    }
    if (output.writeFailed() || !ReadBlock(reader, line, ring[next], kBlockLines)) {
      break;
    }
    pool.Submit(ring[next]);
    ++inFlight;
    next = (next + 1) % ring.size();
  }
  if (output.writeFailed()) {
    pool.Abandon();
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

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const BatchCaseMaker& makeCase) {
  const unsigned workerCount = BatchWorkerCount(options.workers);
  LineReader reader(in, kMaxLineBytes);
  BatchOutput output(out);
  output.Write(options.header);
  // Each way stops at once when writing has failed.
  if (workerCount == 1 || options.eachLine) {
    RunInThisThread(options, makeCase, reader, output);
  } else {
    RunOnWorkers(workerCount, options, makeCase, reader, output);
  }
  out.flush();
  if (output.writeFailed() || !out) {
    err << cli_messages::kWriteFailed;
    return kExitBadInput;
  }
  if (!reader.failure().empty()) {
    err << cli_messages::kPrefix << reader.failure() << '\n';
    return kExitBadInput;
  }
  return output.worst();
}

}  // namespace pesolab
