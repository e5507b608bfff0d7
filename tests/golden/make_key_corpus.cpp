// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the golden key-script corpus: the key scripts of the command-line
// cases named on the command line, then seeded random key walks (WALKS short
// ones, then fixed numbers of long counts and of overfull displays), each run
// through the key-script runner with the state after every key. The corpus
// goes to standard output; scripts/make-key-corpus commits it compressed.
//   make_key_corpus WALKS CASE.in...
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "tests/golden/key_corpus.h"

namespace pesolab::golden {
namespace {

// Typed into the input boxes: accepted, refused by a limit, overflowing,
// not numbers, too long, and texts with characters beyond ASCII (UTF-8).
constexpr std::string_view kAnswers[] = {"1",
                                         "2",
                                         "1000",
                                         "0.002",
                                         " 5",
                                         "+.5",
                                         "1.",
                                         ".",
                                         "1.e2",
                                         "1E$10",
                                         "0.0011",
                                         "0.001",
                                         "0",
                                         "-5",
                                         "1E-39",
                                         "1E37",
                                         "9E37",
                                         "1.7E38",
                                         "1E38",
                                         "1E39",
                                         "1e4998",
                                         "0,5",
                                         "1,5",
                                         "",
                                         "abc",
                                         "5 ",
                                         "1E",
                                         "1E+",
                                         "5\xc3\xa9",
                                         "\xe2\x82\xac",
                                         "12345678901234",
                                         "1234567890.12345",
                                         "99999999999.9",
                                         "0.0000000001"};

// How a walk picks its keys: its length, and the chances (in percent) of a
// digit, a clear and a result key; the rest are element keys.
struct Style {
  int minKeys;
  int maxKeys;
  int digit;
  int clear;
  int result;
  int walks;  // 0: as many as asked on the command line
};

constexpr Style kStyles[] = {
    {1, 30, 35, 4, 16, 0},     // short formulas and their results
    {10, 40, 80, 1, 10, 60},   // counts past the 13 digits they hold
    {150, 300, 30, 0, 3, 20},  // formulas past the 255 characters of the display
};

class WalkMaker {
 public:
  explicit WalkMaker(std::uint64_t seed) : random_(seed) {}

  CorpusEntry Make(const Style& style) {
    const char mark = Roll(4) == 0 ? ',' : '.';
    const int keys = style.minKeys + Roll(style.maxKeys - style.minKeys + 1);
    std::string script;
    for (int i = 0; i < keys; ++i) {
      const CalculatorKey& key = PickKey(style);
      script += std::string(Roll(10) == 0 ? key.control : key.caption) + '\n';
      if (key.kind == KeyKind::kMgToMmol || key.kind == KeyKind::kMmolToMg) {
        // Whether the key opened its input box, as the runner tells.
        const std::string transcript = RunEntry(script, mark).transcript;
        const std::size_t lastLineEnd = transcript.rfind('\n', transcript.size() - 2);
        const std::size_t lastLine = lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
        if (transcript.compare(lastLine, 4, "ask ") == 0) {
          script += PickAnswer(mark) + '\n';
        }
      }
    }
    return RunEntry(script, mark);
  }

 private:
  int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random_); }

  const CalculatorKey& PickKey(const Style& style) {
    const int roll = Roll(100);
    KeyKind kind = KeyKind::kElement;
    if (roll < style.digit) {
      kind = KeyKind::kDigit;
    } else if (roll < style.digit + style.clear) {
      kind = KeyKind::kClear;
    } else if (roll < style.digit + style.clear + style.result) {
      constexpr KeyKind kResults[] = {KeyKind::kMolarMass, KeyKind::kMgToMmol, KeyKind::kMmolToMg};
      kind = kResults[Roll(3)];
    }
    std::vector<const CalculatorKey*> candidates;
    for (const CalculatorKey& key : CalculatorKeys()) {
      if (key.kind == kind) {
        candidates.push_back(&key);
      }
    }
    return *candidates[static_cast<std::size_t>(Roll(static_cast<int>(candidates.size())))];
  }

  // Cancel, a text from the list, or a random number-like text.
  std::string PickAnswer(char mark) {
    const int roll = Roll(10);
    if (roll == 0) {
      return "cancel";
    }
    if (roll <= 4) {
      return "answer: " + std::string(kAnswers[Roll(std::size(kAnswers))]);
    }
    const std::string alphabet =
        std::string("0123456789012345678901234567890123456789Ee-+ ") + mark + mark + mark;
    std::string text;
    const int length = 1 + Roll(15);
    for (int i = 0; i < length; ++i) {
      text += alphabet[static_cast<std::size_t>(Roll(static_cast<int>(alphabet.size())))];
    }
    return "answer: " + text;
  }

  std::mt19937_64 random_;
};

int Main(std::span<char*> args) {
  if (args.size() < 2) {
    std::cerr << "usage: make_key_corpus WALKS CASE.in...\n";
    return 2;
  }
  std::vector<CorpusEntry> entries;
  for (const char* path : args.subspan(2)) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string script = text.str();
    if (!script.empty() && script.back() != '\n') {
      script += '\n';
    }
    for (const char mark : {'.', ','}) {
      entries.push_back(RunEntry(script, mark));
    }
  }
  WalkMaker maker(0x676F6C64656E);
  const int asked = static_cast<int>(std::strtol(args[1], nullptr, 10));
  for (const Style& style : kStyles) {
    for (int i = 0; i < (style.walks != 0 ? style.walks : asked); ++i) {
      entries.push_back(maker.Make(style));
    }
  }
  WriteCorpus(std::cout, entries);
  return std::cout ? 0 : 1;
}

}  // namespace
}  // namespace pesolab::golden

int main(int argc, char** argv) {
  return pesolab::golden::Main(std::span<char*>(argv, static_cast<std::size_t>(argc)));
}
