// SPDX-License-Identifier: GPL-3.0-or-later
// The whole of pesolab-cli, in-process, on any argument vector and standard
// input: it ends with exit code 0, 1 or 2; what it writes is UTF-8; json is
// one object a line, tsv the same number of fields on every line; a batch
// writes one line for each line it reads, the same with 1 and 3 workers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_io.h"
#include "cli/cli_main.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/json_check.h"
#include "fuzz/output_lines.h"
#include "text/utf8.h"

namespace pesolab::fuzz {
namespace {

// Words an argument byte can stand for, so that most inputs reach a command.
constexpr std::string_view kWords[] = {
    "mass",      "mg-to-mmol", "mmol-to-mg", "composition", "solution",       "dilution",
    "empirical", "keys",       "-",          "--format",    "json",           "tsv",
    "text",      "--jobs",     "2",          "--state",     "--decimal-mark", ",",
    "H2O",       "Ca(OH)2",    "1000",       "0.5",         "0.1mol/L",       "250 mL",
    "?",         "C=40,0",     "O=resto",    "M=180.16",    "--show-keys",    "--line-buffered",
    "--",        "--help",
};
constexpr std::size_t kWordCount = std::size(kWords);

struct Invocation {
  std::vector<std::string> args;
  std::string input;
};

// The first byte says how many arguments (0 to 7); each argument is a word
// (a byte below the word count) or the bytes up to the next NUL; the rest is
// standard input.
Invocation Decode(std::string_view data) {
  Invocation invocation;
  if (data.empty()) {
    return invocation;
  }
  std::size_t count = static_cast<unsigned char>(data[0]) % 8;
  data.remove_prefix(1);
  while (count-- > 0 && !data.empty()) {
    const auto first = static_cast<unsigned char>(data[0]);
    if (first < kWordCount) {
      invocation.args.emplace_back(kWords[first]);
      data.remove_prefix(1);
      continue;
    }
    const std::size_t end = std::min(data.find('\0'), data.size());
    invocation.args.emplace_back(data.substr(0, end));
    data.remove_prefix(std::min(end + 1, data.size()));
  }
  invocation.input = data;
  return invocation;
}

struct Run {
  int exitCode;
  std::string out;
  std::string err;

  friend bool operator==(const Run&, const Run&) = default;
};

Run RunWith(const std::vector<std::string>& args, const std::string& input) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  StreamCliIo io(in, out, err);
  const int exitCode = RunCli(views, io);
  return {exitCode, out.str(), err.str()};
}

void CheckFormat(OutputFormat format, std::string_view out) {
  const std::vector<std::string_view> lines = Lines(out);
  if (format == OutputFormat::kJson) {
    for (std::string_view line : lines) {
      Require(line.starts_with("{") && JsonCheck::IsOneValue(line),
              "every json line is one JSON object");
    }
  }
  if (format == OutputFormat::kTsv && !lines.empty()) {
    const auto fields = std::count(lines[0].begin(), lines[0].end(), '\t');
    for (std::string_view line : lines) {
      Require(std::count(line.begin(), line.end(), '\t') == fields,
              "every tsv line has the header's fields");
    }
  }
}

void CheckRun(const Run& run) {
  Require(run.exitCode >= 0 && run.exitCode <= 2, "the exit code is 0, 1 or 2");
  Require(IsValidUtf8(run.out), "standard output is UTF-8");
  Require(IsValidUtf8(run.err), "standard error is UTF-8");
  Require(run.out.empty() || run.out.back() == '\n', "standard output ends its last line");
}

void CheckCli(std::string_view data) {
  const Invocation invocation = Decode(data);
  const std::vector<std::string_view> views(invocation.args.begin(), invocation.args.end());
  const ParsedArguments parsed = ParseArguments(views);
  const bool batch = parsed.arguments && parsed.arguments->command == CliCommand::kFormula &&
                     parsed.arguments->formula == "-";
  if (!batch) {
    const Run run = RunWith(invocation.args, invocation.input);
    CheckRun(run);
    if (!parsed.arguments) {
      Require(run.exitCode == 2 && run.out.empty(), "bad arguments are refused with code 2");
    } else if (parsed.arguments->command != CliCommand::kHelp &&
               parsed.arguments->command != CliCommand::kVersion) {
      CheckFormat(parsed.arguments->format, run.out);
    }
    return;
  }
  // A batch: the same with 1 and 3 workers, one line out for each line in
  // (after the tsv header).
  std::vector<std::string> withJobs = invocation.args;
  withJobs.insert(withJobs.begin(), {"--jobs", "1"});
  const Run one = RunWith(withJobs, invocation.input);
  withJobs[1] = "3";
  const Run three = RunWith(withJobs, invocation.input);
  CheckRun(one);
  Require(one == three, "a batch writes the same with 1 and 3 workers");
  CheckFormat(parsed.arguments->format, one.out);
  const std::size_t header = parsed.arguments->format == OutputFormat::kTsv ? 1 : 0;
  Require(Lines(one.out).size() == Lines(invocation.input).size() + header,
          "a batch writes one line for each line it reads");
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckCli(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
