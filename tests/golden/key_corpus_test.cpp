// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the golden corpus: every key script through the key-script runner
// in this one process, each transcript, message and exit code compared with
// what the reference build gave. On an emulated or foreign machine this ties
// its arithmetic to the x87 results the corpus was made from.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden/key_corpus.h"

namespace pesolab::golden {
namespace {

constexpr int kMaxReported = 5;

// The first line where two texts part, with its number.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) {
      return "the same lines, different ends";
    }
    if (!moreA || !moreB || lineA != lineB) {
      return "line " + std::to_string(number) + ": expected \"" + (moreA ? lineA : "(end)") +
             "\", got \"" + (moreB ? lineB : "(end)") + '"';
    }
  }
}

TEST(KeyCorpusTest, EveryScriptGivesTheReferenceTranscript) {
  std::ifstream file(PESOLAB_KEY_CORPUS, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << PESOLAB_KEY_CORPUS;
  std::string problem;
  const std::optional<std::vector<CorpusEntry>> corpus = ReadCorpus(file, problem);
  ASSERT_TRUE(corpus) << PESOLAB_KEY_CORPUS << ": " << problem;
  ASSERT_FALSE(corpus->empty());
  int mismatches = 0;
  for (std::size_t i = 0; i < corpus->size(); ++i) {
    const CorpusEntry& expected = (*corpus)[i];
    const CorpusEntry actual = RunEntry(expected.script, expected.decimalMark);
    if (actual.transcript == expected.transcript && actual.err == expected.err &&
        actual.exitCode == expected.exitCode) {
      continue;
    }
    if (++mismatches <= kMaxReported) {
      ADD_FAILURE() << "script " << i << " (decimal mark '" << expected.decimalMark << "'):\n"
                    << expected.script
                    << "transcript: " << FirstDifference(expected.transcript, actual.transcript)
                    << "\nerr: " << FirstDifference(expected.err, actual.err) << "\nexit "
                    << actual.exitCode << ", expected " << expected.exitCode;
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << corpus->size() << " scripts";
}

}  // namespace
}  // namespace pesolab::golden
