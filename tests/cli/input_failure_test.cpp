// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input that fails part way, through the read seam of the
// descriptor buffer: the lines read before the failure are answered, the
// failure is told and ends the run with exit code 2, never as the input's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>

#include "cli/fd_stream.h"
#include "cli/formula_batch.h"
#include "cli/key_script.h"

namespace pesolab {
namespace {

// Hands out text in reads of at most `chunk` bytes, an EINTR before each,
// then fails with `error` once `failAfter` bytes are out (0 as error: the end).
class FaultyInput {
 public:
  FaultyInput(std::string text, std::size_t failAfter, int error, std::size_t chunk = 4000)
      : text_(std::move(text)), failAfter_(failAfter), error_(error), chunk_(chunk) {}

  FdInputBuffer::ReadFunction Reader() {
    return [this](int, void* data, std::size_t size) -> ssize_t {
      interrupt_ = !interrupt_;
      if (interrupt_) {
        errno = EINTR;
        return -1;
      }
      if (given_ >= failAfter_ && error_ != 0) {
        errno = error_;
        return -1;
      }
      const std::size_t count = std::min({size, chunk_, text_.size() - given_});
      std::memcpy(data, text_.data() + given_, count);
      given_ += count;
      return static_cast<ssize_t>(count);
    };
  }

 private:
  std::string text_;
  std::size_t failAfter_;
  int error_;
  std::size_t chunk_;
  std::size_t given_ = 0;
  bool interrupt_ = false;
};

std::string Repeat(const std::string& line, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += line;
  }
  return text;
}

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct BatchRun {
  int code;
  std::string out;
  std::string err;
};

BatchRun RunBatch(FaultyInput& faulty, unsigned workers) {
  FdInputBuffer buffer(0, faulty.Reader());
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', workers});
  return {code, out.str(), err.str()};
}

TEST(InputFailureTest, BatchAnswersTheLinesBeforeAReadErrorThenTellsIt) {
  // 100,000 lines of 4 bytes; the read after 40,000 bytes fails.
  for (const unsigned workers : {1u, 3u}) {
    FaultyInput faulty(Repeat("H2O\n", 100000), 40000, EIO);
    const BatchRun run = RunBatch(faulty, workers);
    EXPECT_EQ(run.code, 2) << workers;
    EXPECT_EQ(Lines(run.out), 10000u) << workers;
    EXPECT_EQ(run.out.substr(0, 20), "18.0148000000 g/mol\n");
    EXPECT_EQ(run.err,
              "pesolab-cli: não foi possível ler a entrada padrão: erro de entrada e saída\n");
  }
}

TEST(InputFailureTest, InterruptedReadsAreReadAgain) {
  FaultyInput faulty(Repeat("CO2\n", 30000), 0, 0);
  const BatchRun run = RunBatch(faulty, 2);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Lines(run.out), 30000u);
  EXPECT_EQ(run.err, "");
}

TEST(InputFailureTest, KeyScriptStopsAtAReadErrorWithItsTranscriptSoFar) {
  FaultyInput faulty(Repeat("H\n", 30000), 40000, EIO);
  FdInputBuffer buffer(0, faulty.Reader());
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunKeyScript(in, out, err, {}), 2);
  EXPECT_EQ(err.str(),
            "pesolab-cli: não foi possível ler a entrada padrão: erro de entrada e saída\n");
  EXPECT_EQ(out.str().find("key \"H\"\n"), 0u);
  // Every key read before the failure is in the transcript.
  std::size_t keys = 0;
  for (std::size_t at = out.str().find("key "); at != std::string::npos;
       at = out.str().find("key ", at + 1)) {
    ++keys;
  }
  EXPECT_EQ(keys, 20000u);
}

TEST(InputFailureTest, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
  std::istringstream in(
      "\xEF\xBB\xBFH2O\n\xEF\xBB\xBF"
      "CO2\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', 1}), 2);
  // Only the first line's mark is the file's; a later one is an unknown character.
  EXPECT_EQ(out.str().substr(0, 20), "18.0148000000 g/mol\n");
  EXPECT_NE(out.str().find("U+FEFF"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace pesolab
