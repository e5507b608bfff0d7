// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab-cli's two speed goals: the batch mode's cases per second, and the
// cost of one invocation next to starting a bare process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "calc/element_table.h"
#include "cli/formula_batch.h"
#include "cli/formula_runner.h"
#include "formula/formula_expansion.h"

extern char** environ;

namespace pesolab {
namespace {

constexpr std::size_t kBatchCases = 1'000'000;

// A spread of everyday formulas, short and long, with and without counts.
constexpr std::array<const char*, 8> kFormulas = {
    "H2O", "CO2", "C6H12O6", "NaCl", "CaCO3", "H2SO4", "KMnO4", "C12H22O11",
};

std::string BatchInput(std::size_t cases) {
  std::string input;
  input.reserve(cases * 8);
  for (std::size_t i = 0; i < cases; ++i) {
    input += kFormulas[i % kFormulas.size()];
    input += '\n';
  }
  return input;
}

// Counts what it is given and keeps none of it.
class DiscardingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Formulas as chemists write them: groups, nesting, hydrates, coefficients.
constexpr std::array<const char*, 8> kGroupFormulas = {
    "Ca(OH)2",
    "CuSO4\xC2\xB7"
    "5H2O",
    "K4[Fe(CN)6]",
    "Al2(SO4)3",
    "(NH4)2SO4",
    "MgCl2*6H2O",
    "2H2O",
    "Na2CO3.10H2O",
};

// The formulas of a batch, one after the other, without end.
class CaseSource {
 public:
  virtual ~CaseSource() = default;
  virtual std::string_view Next() = 0;
};

// The formulas of a list in turn.
template <const auto& kList>
class ListedFormulas : public CaseSource {
 public:
  std::string_view Next() override { return kList[next_++ % kList.size()]; }

 private:
  std::size_t next_ = 0;
};

// Three in ten each of H2O, C6H12O6 and NaCl, and one in ten a formula of
// 50 to 250 characters: element symbols, half of them with a count of one to
// three digits. Seeded, so that every build gets the same cases, and made up
// before the clock starts, so that only the batch is timed.
class MixedFormulas : public CaseSource {
 public:
  MixedFormulas() {
    std::mt19937_64 random(13);
    const std::span<const ElementKey> elements = ElementTable();
    std::string piece;
    for (std::size_t i = 0; i < kBatchCases; ++i) {
      const std::uint64_t pick = random() % 10;
      if (pick < 9) {
        text_ += kShort[pick / 3];
      } else {
        const std::size_t length = 50 + random() % 201;
        const std::size_t start = text_.size();
        while (text_.size() - start < length) {
          piece.assign(elements[random() % elements.size()].symbol);
          if (random() % 2 == 0) {
            piece += std::to_string(1 + random() % 999);
          }
          if (text_.size() - start + piece.size() > length) {
            piece = kOneLetter[random() % kOneLetter.size()];  // always fits
          }
          text_ += piece;
        }
      }
      ends_.push_back(text_.size());
    }
  }

  std::string_view Next() override {
    const std::size_t begin = next_ == 0 ? 0 : ends_[next_ - 1];
    const std::string_view line = std::string_view(text_).substr(begin, ends_[next_] - begin);
    next_ = (next_ + 1) % ends_.size();
    return line;
  }

 private:
  static constexpr std::array<std::string_view, 3> kShort = {"H2O", "C6H12O6", "NaCl"};
  static constexpr std::array<std::string_view, 6> kOneLetter = {"H", "C", "N", "O", "S", "K"};

  std::string text_;
  std::vector<std::size_t> ends_;
  std::size_t next_ = 0;
};

// Makes up the cases as they are read, so the input takes no memory of its own.
class GeneratedCases : public std::streambuf {
 public:
  GeneratedCases(std::size_t cases, CaseSource& source) : remaining_(cases), source_(source) {}

 protected:
  int_type underflow() override {
    chunk_.clear();
    while (remaining_ > 0 && chunk_.size() < 4096) {
      chunk_ += source_.Next();
      chunk_ += '\n';
      --remaining_;
    }
    if (chunk_.empty()) {
      return traits_type::eof();
    }
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_.front());
  }

 private:
  std::size_t remaining_;
  CaseSource& source_;
  std::string chunk_;
};

// The resident size of this process, in kB.
long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A million cases through the batch mode, on one worker or on as many as
// the batch takes (argument 0). After a first run of a tenth of the cases,
// the resident size does not grow with the number of cases.
template <typename Source>
void BatchInProcess(benchmark::State& state) {
  const auto workers = static_cast<unsigned>(state.range(0));
  DiscardingBuffer discard;
  std::ostream out(&discard);
  std::ostringstream err;
  Source source;
  {
    GeneratedCases warmUp(kBatchCases / 10, source);
    std::istream in(&warmUp);
    RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', workers});
  }
  const long residentBefore = ResidentKilobytes();
  for (auto _ : state) {
    GeneratedCases cases(kBatchCases, source);
    std::istream in(&cases);
    benchmark::DoNotOptimize(RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', workers}));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatchCases));
  state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentBefore);
}

void BM_BatchMassInProcess(benchmark::State& state) {
  BatchInProcess<ListedFormulas<kFormulas>>(state);
}
void BM_BatchMixInProcess(benchmark::State& state) {
  BatchInProcess<MixedFormulas>(state);
}
BENCHMARK(BM_BatchMassInProcess)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK(BM_BatchMixInProcess)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The same on formulas with groups and hydrates, on one worker.
void BM_BatchGroupFormulasInProcess(benchmark::State& state) {
  BatchInProcess<ListedFormulas<kGroupFormulas>>(state);
}
BENCHMARK(BM_BatchGroupFormulasInProcess)
    ->ArgName("workers")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The per-key mix: a third each plain formulas, formulas with groups and
// hydrates, in turn.
constexpr std::array<const char*, 24> kKeyMix = {
    "H2O",
    "Ca(OH)2",
    "CuSO4\xC2\xB7"
    "5H2O",
    "C6H12O6",
    "K4[Fe(CN)6]",
    "MgCl2*6H2O",
    "NaCl",
    "Al2(SO4)3",
    "Na2CO3.10H2O",
    "CaCO3",
    "(NH4)2SO4",
    "2H2O",
    "H2SO4",
    "Mg(NO3)2",
    "CaSO4\xC2\xB7"
    "2H2O",
    "KMnO4",
    "Fe2(SO4)3",
    "FeSO4*7H2O",
    "C12H22O11",
    "Ca3(PO4)2",
    "CoCl2\xC2\xB7"
    "6H2O",
    "CO2",
    "Cu(NH3)4SO4",
    "Na2SO4*10H2O",
};

// The keys a case of the mix presses end to end: the formula's, then the
// result key.
double KeysPerCase() {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  std::size_t total = 0;
  for (const char* formula : kKeyMix) {
    expander.Expand(formula, keys);
    total += keys.size() + 1;
  }
  return static_cast<double>(total) / static_cast<double>(kKeyMix.size());
}

// The mix on one worker in-process: what one key costs end to end (reading
// the line, expanding it, the keys, the result's text, the output line).
void BM_BatchKeyMixInProcess(benchmark::State& state) {
  DiscardingBuffer discard;
  std::ostream out(&discard);
  std::ostringstream err;
  ListedFormulas<kKeyMix> source;
  constexpr std::size_t kCases = 400'000;
  for (auto _ : state) {
    GeneratedCases cases(kCases, source);
    std::istream in(&cases);
    benchmark::DoNotOptimize(RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', 1}));
  }
  const double keys = KeysPerCase() * kCases * static_cast<double>(state.iterations());
  state.counters["keys_per_case"] = KeysPerCase();
  state.counters["ns_per_key"] =
      benchmark::Counter(keys * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchKeyMixInProcess)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Runs a program to its end with stdin and stdout redirected; its seconds.
double RunProcess(const std::vector<std::string>& argv, const char* stdinPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinPath, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// The whole program on a million cases from a file, output to /dev/null.
void BM_BatchMassProcess(benchmark::State& state) {
  const std::string path = "/tmp/pesolab_cli_bench_cases_" + std::to_string(getpid());
  std::ofstream(path) << BatchInput(kBatchCases);
  double seconds = 0;
  for (auto _ : state) {
    seconds += RunProcess({PESOLAB_CLI_PATH, "--decimal-mark", ".", "mass", "-"}, path.c_str());
  }
  std::remove(path.c_str());
  state.counters["cases_per_s"] =
      static_cast<double>(kBatchCases) * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_BatchMassProcess)->Unit(benchmark::kMillisecond)->Iterations(3);

// The per-key mix through the whole program on one worker, 400k cases from
// a file: this build's pesolab-cli and, when PESOLAB_BASELINE_CLI names
// another one (an earlier build), that one in turns with it, so that both
// figures come from the same run on the same machine.
void BM_KeyMixProcessAgainstBaseline(benchmark::State& state) {
  constexpr std::size_t kCases = 400'000;
  const std::string path = "/tmp/pesolab_cli_bench_keys_" + std::to_string(getpid());
  {
    std::ofstream file(path);
    for (std::size_t i = 0; i < kCases; ++i) {
      file << kKeyMix[i % kKeyMix.size()] << '\n';
    }
  }
  const char* baseline = std::getenv("PESOLAB_BASELINE_CLI");
  std::vector<double> now;
  std::vector<double> before;
  for (auto _ : state) {
    now.push_back(RunProcess({PESOLAB_CLI_PATH, "--jobs", "1", "mass", "-"}, path.c_str()));
    if (baseline != nullptr) {
      before.push_back(RunProcess({baseline, "--jobs", "1", "mass", "-"}, path.c_str()));
    }
  }
  std::remove(path.c_str());
  const double keys = KeysPerCase() * kCases;
  state.counters["ns_per_key"] = Median(now) / keys * 1e9;
  if (!before.empty()) {
    state.counters["baseline_ns_per_key"] = Median(before) / keys * 1e9;
    state.counters["time_vs_baseline"] = Median(now) / Median(before);
  }
}
BENCHMARK(BM_KeyMixProcessAgainstBaseline)->Unit(benchmark::kMillisecond)->Iterations(15);

// The lab's batches on 100k lines, on one worker and on four: they scale as
// the formula batch does.
void BM_LabBatchInProcess(benchmark::State& state) {
  const auto command = static_cast<FormulaCommand>(state.range(0));
  const auto workers = static_cast<unsigned>(state.range(1));
  std::string input;
  for (std::size_t i = 0; i < 100'000; ++i) {
    input += command == FormulaCommand::kDilution
                 ? (i % 2 == 0 ? "1 10 0.1 ?\n" : "1mol/L ? 5.8443g/L 100mL NaCl\n")
                 : (i % 2 == 0 ? "C=40 H=6.7 O=53.3 M=180\n" : "C=40g H=6.7g O=53.3g\n");
  }
  DiscardingBuffer discard;
  std::ostream out(&discard);
  std::ostringstream err;
  for (auto _ : state) {
    std::istringstream in(input);
    benchmark::DoNotOptimize(RunFormulaBatch(in, out, err, {command, '.', workers}));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 100'000);
}
BENCHMARK(BM_LabBatchInProcess)
    ->ArgNames({"command", "workers"})
    ->Args({static_cast<int>(FormulaCommand::kDilution), 1})
    ->Args({static_cast<int>(FormulaCommand::kDilution), 4})
    ->Args({static_cast<int>(FormulaCommand::kEmpirical), 1})
    ->Args({static_cast<int>(FormulaCommand::kEmpirical), 4})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// One "pesolab-cli mass H2O" against one /bin/true, spawned in turns so that
// both see the same machine; medians of many runs.
void BM_OneInvocationVersusTrue(benchmark::State& state) {
  std::vector<double> cli;
  std::vector<double> bare;
  for (auto _ : state) {
    bare.push_back(RunProcess({"/bin/true"}, "/dev/null"));
    cli.push_back(RunProcess({PESOLAB_CLI_PATH, "mass", "H2O"}, "/dev/null"));
  }
  state.counters["cli_median_us"] = Median(cli) * 1e6;
  state.counters["true_median_us"] = Median(bare) * 1e6;
  state.counters["ratio"] = Median(cli) / Median(bare);
}
BENCHMARK(BM_OneInvocationVersusTrue)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace pesolab
