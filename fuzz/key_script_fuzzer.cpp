// SPDX-License-Identifier: GPL-3.0-or-later
// The key-script runner of pesolab-cli on arbitrary scripts: either the
// script runs to its end (exit 0, a well-formed transcript, nothing on the
// error stream) or it is refused (exit 2, a message naming the line).
// A crash, a hang or any other outcome is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/key_script.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/output_lines.h"
#include "text/latin1.h"

namespace pesolab::fuzz {
namespace {

// Every event but "cancel" is a word, a blank and its texts.
constexpr std::string_view kEventPrefixes[] = {"key \"", "display \"", "info \"",  "error \"",
                                               "ask \"", "answer \"",  "fault \"", "state "};

bool IsEvent(std::string_view line) {
  if (line == "cancel") {
    return true;
  }
  for (std::string_view prefix : kEventPrefixes) {
    if (line.starts_with(prefix)) {
      return true;
    }
  }
  return false;
}

// The field's text up to the next blank (or the line's end).
std::string_view Field(std::string_view line, std::string_view name) {
  const std::size_t at = line.find(name);
  if (at == std::string_view::npos) {
    return {};
  }
  const std::string_view rest = line.substr(at + name.size());
  return rest.substr(0, rest.find(' '));
}

// Between keys the count holds only digits, at most 13, and no term is
// being committed.
void CheckStateLine(std::string_view line) {
  const std::string_view count = Field(line, " CountText=");
  Require(count.size() >= 2 && count.front() == '"' && count.back() == '"',
          "the state line has CountText");
  const std::string_view digits = count.substr(1, count.size() - 2);
  Require(digits.size() <= 13, "CountText holds at most 13 characters");
  for (char c : digits) {
    Require(c >= '0' && c <= '9', "CountText holds only digits");
  }
  Require(Field(line, " TermMass=").starts_with("00"), "TermMass is 0 between keys");
}

void CheckTranscript(std::string_view transcript, bool completed) {
  Require(IsValidUtf8(transcript), "the transcript is UTF-8");
  Require(transcript.empty() || transcript.back() == '\n', "the transcript ends with a line end");
  std::string_view previous;
  std::size_t start = 0;
  while (start < transcript.size()) {
    const std::size_t end = transcript.find('\n', start);
    const std::string_view line = transcript.substr(start, end - start);
    Require(IsEvent(line), "every transcript line is one of the known events");
    if (line.starts_with("state ")) {
      CheckStateLine(line);
    }
    if (previous.starts_with("ask ")) {
      Require(line.starts_with("answer ") || line == "cancel",
              "an input box is followed by its answer or its cancel");
    }
    previous = line;
    start = end + 1;
  }
  if (completed) {
    Require(!previous.starts_with("ask "), "a completed script leaves no input box open");
  }
}

// The same script in json and tsv: one object or row for each transcript
// line, whatever texts the lines hold.
void CheckMachineFormats(const std::uint8_t* data, std::size_t size, KeyScriptOptions options,
                         std::string_view transcript) {
  const std::size_t lineCount = Lines(transcript).size();
  for (const OutputFormat format : {OutputFormat::kJson, OutputFormat::kTsv}) {
    options.format = format;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    RunKeyScript(in, out, err, options);
    const std::string written = out.str();
    Require(IsValidUtf8(written), "the machine formats are UTF-8");
    const std::vector<std::string_view> lines = Lines(written);
    const bool tsv = format == OutputFormat::kTsv;
    Require(lines.size() == lineCount + (tsv ? 1 : 0), "one object or row a transcript line");
    for (std::string_view line : lines) {
      if (tsv) {
        Require(std::count(line.begin(), line.end(), '\t') == 4, "every row has five fields");
      } else {
        Require(line.starts_with("{\"event\":\"") && line.ends_with("}"),
                "every line is an event object");
      }
    }
  }
}

// The first byte picks the options (the decimal mark a result is written
// with, and whether the state is shown); the rest is the script.
void CheckKeyScript(const std::uint8_t* data, std::size_t size) {
  KeyScriptOptions options;
  if (size > 0) {
    constexpr char kMarks[] = {'.', ',', '\'', '\xB7'};
    options.decimalMark = kMarks[data[0] & 3];
    options.showState = (data[0] & 4) != 0;
    ++data;
    --size;
  }
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = RunKeyScript(in, out, err, options);
  Require(exitCode == 0 || exitCode == 2, "the exit code is 0 or 2");
  const std::string message = err.str();
  if (exitCode == 0) {
    Require(message.empty(), "a completed script writes nothing on the error stream");
  } else {
    Require(message.find("linha ") != std::string::npos, "a script error names its line");
    Require(IsValidUtf8(message), "the error message is UTF-8");
  }
  CheckTranscript(out.str(), exitCode == 0);
  CheckMachineFormats(data, size, options, out.str());
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckKeyScript(data, size);
  return 0;
}
