// SPDX-License-Identifier: GPL-3.0-or-later
// The whole of pesolab-cli, in-process, on any argument vector and standard
// input: it ends with exit code 0, 1 or 2; what it writes is UTF-8; json is
// one object a line, tsv the same number of fields on every line; a batch
// writes one line for each line it reads, the same with 1 and 3 workers, and
// with its input or output failing at a random point it ends with code 2.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_io.h"
#include "cli/cli_main.h"
#include "cli/fd_stream.h"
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

// Standard input that fails with EIO once failAt bytes are read (never
// when failAt is past its end), as a disk or a terminal line gone bad.
class FailingInput : public std::streambuf {
 public:
  FailingInput(std::string_view text, std::size_t failAt) : text_(text), failAt_(failAt) {}

 protected:
  int_type underflow() override {
    if (given_ >= text_.size()) {
      return traits_type::eof();
    }
    if (given_ >= failAt_) {
      throw InputReadError(EIO);
    }
    // A few bytes at a time, so that the failure can come inside a line.
    const std::size_t count = std::min({text_.size() - given_, failAt_ - given_, kChunk});
    char* start = const_cast<char*>(text_.data()) + given_;
    setg(start, start, start + count);
    given_ += count;
    return traits_type::to_int_type(*start);
  }

 private:
  static constexpr std::size_t kChunk = 7;
  std::string_view text_;
  std::size_t failAt_;
  std::size_t given_ = 0;
};

// Standard output that takes failAt bytes, then fails as a full disk does.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t failAt) : failAt_(failAt) {}
  const std::string& text() const { return text_; }
  bool failed() const { return failed_; }

 protected:
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    const auto size = static_cast<std::size_t>(count);
    if (text_.size() + size > failAt_) {
      failed_ = true;
      return 0;
    }
    text_.append(data, size);
    return count;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t failAt_;
  std::string text_;
  bool failed_ = false;
};

constexpr std::size_t kNever = static_cast<std::size_t>(-1);

Run RunWith(const std::vector<std::string>& args, const std::string& input,
            std::size_t readFailsAt = kNever, std::size_t writeFailsAt = kNever) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  FailingInput inBuffer(input, readFailsAt);
  std::istream in(&inBuffer);
  FailingOutput outBuffer(writeFailsAt);
  std::ostream out(&outBuffer);
  std::ostringstream err;
  StreamCliIo io(in, out, err);
  const int exitCode = RunCli(views, io);
  return {exitCode, outBuffer.text(), err.str()};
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

  // The same batch with its input failing part way, or its output: it ends
  // with code 2 and says why, having written whole lines of the answers.
  const auto point = static_cast<unsigned char>(data.back());
  const std::size_t readFailsAt = invocation.input.size() * point / 256;
  const std::size_t writeFailsAt = one.out.size() * point / 256;
  for (const char* jobs : {"1", "3"}) {
    withJobs[1] = jobs;
    if (readFailsAt < invocation.input.size()) {
      const Run failed = RunWith(withJobs, invocation.input, readFailsAt);
      CheckRun(failed);
      Require(failed.exitCode == 2 && failed.err.find("não foi possível ler") != std::string::npos,
              "a read error ends the batch with code 2 and is told");
      Require(one.out.starts_with(failed.out), "the lines before a read error are the batch's");
    }
    if (writeFailsAt < one.out.size()) {
      const Run failed = RunWith(withJobs, invocation.input, kNever, writeFailsAt);
      Require(
          failed.exitCode == 2 && failed.err.find("não foi possível escrever") != std::string::npos,
          "a write error ends the batch with code 2 and is told");
      Require(one.out.starts_with(failed.out), "what was written before it is the batch's");
    }
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckCli(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
