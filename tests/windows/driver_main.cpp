// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program's test driver, run under wine in the same desktop as
// the program it starts (tests/windows/windows_check.py runs it):
//   pesolab-driver scripts PROGRAM.exe IN OUT [--mouse] [--shown] [--jobs=N]
//       runs each script of IN ("%% script ID" lines before each) on a fresh
//       program and writes "%% script ID", its transcript, then
//       "%% exit CODE" (and "%% problem TEXT" if the driver met one) to OUT;
//       --mouse clicks with the mouse (one program at a time), --shown: see
//       script_runner.h, --jobs: N programs at once
//   pesolab-driver pictures PROGRAM.exe DIR
//       pictures of the windows, the history window and a box into DIR, and
//       a check of every key's rectangle in them; prints what it finds
//   pesolab-driver formulas SEED COUNT OUT
//       COUNT random formulas of element and digit keys, then a result key or
//       "Limpar", as pairs of scripts into OUT: "%% script clicked:I" with a
//       key a line, and "%% script typed:I" typing each key's caption
//   pesolab-driver lab PROGRAM.exe IN OUT
//       the lab's cases of IN on one program, their results into OUT, and
//       the ways into the lab checked (see lab_runner.h)
//   pesolab-driver startup TIMES PROGRAM.exe...
//       the milliseconds from starting each program to its painted main
//       window, the programs started in turn, TIMES rounds: "INDEX MS" a
//       start, INDEX counting the programs given from 0
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calc/key_table.h"
#include "tests/windows/lab_runner.h"
#include "tests/windows/script_runner.h"
#include "tests/windows/startup_timing.h"
#include "tests/windows/window_pictures.h"

namespace pesolab::windows_test {
namespace {

std::string ReadFile(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Script {
  std::string id;
  std::string text;
};

std::vector<Script> SplitScripts(const std::string& all) {
  constexpr std::string_view kMarker = "%% script ";
  std::vector<Script> scripts;
  std::istringstream in(all);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(kMarker)) {
      scripts.push_back({line.substr(kMarker.size()), {}});
    } else if (!scripts.empty()) {
      scripts.back().text += line + '\n';
    }
  }
  return scripts;
}

std::wstring Quoted(const std::wstring& path) {
  return L"\"" + path + L"\"";
}

int RunScripts(std::span<wchar_t*> args) {
  if (args.size() < 3) {
    std::cerr << "usage: pesolab-driver scripts PROGRAM IN OUT [--mouse] [--shown] [--jobs=N]\n";
    return 2;
  }
  ScriptOptions options;
  int jobs = 1;
  for (const std::wstring option : args.subspan(3)) {
    if (option == L"--mouse") {
      options.way = ClickWay::kMouse;
    } else if (option == L"--shown") {
      options.shown = true;
    } else if (option.starts_with(L"--jobs=")) {
      jobs = _wtoi(option.c_str() + 7);
    }
  }
  const std::vector<Script> scripts = SplitScripts(ReadFile(args[1]));
  // Programs side by side in one desktop: each thread runs its share, the
  // runs are written in the scripts' order.
  std::vector<ScriptRun> runs(scripts.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(1, options.way == ClickWay::kMouse ? 1 : jobs); ++i) {
    workers.emplace_back([&] {
      for (std::size_t at = next++; at < scripts.size(); at = next++) {
        runs[at] = RunScript(Quoted(args[0]), scripts[at].text, options);
      }
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  std::ofstream out(std::filesystem::path(args[2]), std::ios::binary);
  int problems = 0;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    out << "%% script " << scripts[i].id << '\n'
        << runs[i].transcript << "%% exit " << runs[i].exitCode << '\n';
    if (!runs[i].problem.empty()) {
      out << "%% problem " << runs[i].problem << '\n';
      ++problems;
    }
  }
  return out && problems == 0 ? 0 : 1;
}

// The keys a typed formula can press; the key that ends the formula.
int WriteFormulas(unsigned seed, int count, const std::wstring& path) {
  std::vector<const CalculatorKey*> formulaKeys;
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kElement || key.kind == KeyKind::kDigit) {
      formulaKeys.push_back(&key);
    }
  }
  const KeyKind lastKinds[] = {KeyKind::kMolarMass, KeyKind::kMgToMmol, KeyKind::kMmolToMg,
                               KeyKind::kClear};
  std::mt19937 random(seed);
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  for (int i = 0; i < count; ++i) {
    std::string clicked;
    std::string typed;
    // Written as the keys take them: an element first, no count starting
    // with 0 (typed, those are read whole at Enter, not keyed).
    const int length = std::uniform_int_distribution<int>(1, 12)(random);
    const CalculatorKey* previous = nullptr;
    for (int k = 0; k < length;) {
      const CalculatorKey& key = *formulaKeys[random() % formulaKeys.size()];
      const bool startsCount = previous == nullptr || previous->kind == KeyKind::kElement;
      if (key.kind == KeyKind::kDigit &&
          (previous == nullptr || (startsCount && key.caption == "0"))) {
        continue;
      }
      previous = &key;
      ++k;
      clicked += std::string(key.caption) + '\n';
      typed += "type: " + std::string(key.caption) + '\n';
    }
    const CalculatorKey& last = CommandKey(lastKinds[random() % std::size(lastKinds)]);
    std::string end = std::string(last.caption) + '\n';
    if (last.kind == KeyKind::kMgToMmol || last.kind == KeyKind::kMmolToMg) {
      end += "answer: 250\n";
    }
    out << "%% script clicked:" << i << '\n' << clicked << end;
    out << "%% script typed:" << i << '\n' << typed << end;
  }
  return out ? 0 : 1;
}

int Main(std::span<wchar_t*> args) {
  const std::wstring mode = args.size() > 1 ? args[1] : L"";
  if (mode == L"scripts") {
    return RunScripts(args.subspan(2));
  }
  if (mode == L"pictures" && args.size() == 4) {
    return TakePictures(Quoted(args[2]), args[3], std::cout);
  }
  if (mode == L"formulas" && args.size() == 5) {
    return WriteFormulas(static_cast<unsigned>(_wtoi(args[2])), _wtoi(args[3]), args[4]);
  }
  if (mode == L"lab" && args.size() == 5) {
    std::ofstream out(std::filesystem::path(args[4]), std::ios::binary);
    const int code = RunLabCases(Quoted(args[2]), ReadFile(args[3]), out);
    return out ? code : 1;
  }
  if (mode == L"startup" && args.size() >= 4) {
    std::vector<std::wstring> programs;
    for (const wchar_t* program : args.subspan(3)) {
      programs.push_back(Quoted(program));
    }
    return MeasureStartups(programs, _wtoi(args[2]), std::cout);
  }
  std::cerr << "usage: pesolab-driver scripts|pictures|formulas|lab|startup ...\n";
  return 2;
}

}  // namespace
}  // namespace pesolab::windows_test

int wmain(int argc, wchar_t** argv) {
  return pesolab::windows_test::Main(std::span<wchar_t*>(argv, static_cast<std::size_t>(argc)));
}
