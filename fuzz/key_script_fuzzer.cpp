// The key-script runner of pesolab-cli on arbitrary scripts: either the
// script runs to its end (exit 0, a well-formed transcript, nothing on the
// error stream) or it is refused (exit 2, a message naming the line).
// A crash, a hang or any other outcome is a fault.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/key_script.h"
#include "cli/text_encoding.h"
#include "fuzz/fuzz_require.h"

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

void CheckTranscript(std::string_view transcript, bool completed) {
  Require(IsValidUtf8(transcript), "the transcript is UTF-8");
  Require(transcript.empty() || transcript.back() == '\n', "the transcript ends with a line end");
  std::string_view previous;
  std::size_t start = 0;
  while (start < transcript.size()) {
    const std::size_t end = transcript.find('\n', start);
    const std::string_view line = transcript.substr(start, end - start);
    Require(IsEvent(line), "every transcript line is one of the known events");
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
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckKeyScript(data, size);
  return 0;
}
