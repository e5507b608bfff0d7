// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/script_runner.h"

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

#include "cli/cli_contract.h"
#include "cli/line_reader.h"
#include "frontend/typed_input.h"
#include "text/json_string.h"
#include "text/utf8.h"

namespace pesolab::windows_test {
namespace {

// Plays one script against a fresh program and gathers the transcript. The main loop and the
// answers callback draw lines from the same ScriptLines, so a box opened by a key takes the lines
// right after that key. A line that fits neither place ends the script; the program is then closed
// and the events are joined into text.
constexpr std::string_view kAnswerPrefix = "answer:";
constexpr std::string_view kTypePrefix = "type: ";

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The script's items in order; nothing at its end or at a line the
// command-line runner would stop at.
class ScriptLines {
 public:
  explicit ScriptLines(std::string_view script)
      : in_(std::string(script)), reader_(in_, kMaxLineBytes) {}

  std::optional<std::string> Next() {
    std::string line;
    for (;;) {
      if (reader_.Next(line) != LineStatus::kLine || !IsValidUtf8(line)) {
        return std::nullopt;
      }
      // Only a '#' in the first column makes a comment; the blank test comes first, so front() has
      // a character to read. The line is returned untrimmed.
      if (!TrimBlanks(line).empty() && line.front() != '#') {
        return line;
      }
    }
  }

 private:
  // Declared before reader_, which is constructed from it.
  std::istringstream in_;
  LineReader reader_;
};

bool IsAnswer(std::string_view line) {
  return line.starts_with(kAnswerPrefix);
}
bool IsCancel(std::string_view line) {
  return TrimBlanks(line) == "cancel";
}

// The answer a line gives to an open input box; nothing stops the script.
std::optional<BoxAnswer> AnswerOf(const std::optional<std::string>& line) {
  if (!line) {
    return std::nullopt;
  }
  if (IsCancel(*line)) {
    return BoxAnswer{};
  }
  if (!IsAnswer(*line)) {
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(*line).substr(kAnswerPrefix.size());
  if (!rest.empty() && rest.front() != ' ') {
    return std::nullopt;
  }
  // Drops one space only: "answer: 250" gives "250", "answer:" gives an empty text, which is not a
  // cancel, and "answer:250" has already stopped the script.
  return BoxAnswer{std::string(rest.empty() ? rest : rest.substr(1))};
}

// Code points of a valid UTF-8 text.
std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeUtf8Char(utf8, at);
    points += c.code;
    at += c.length;
  }
  return points;
}

// An upper-case letter that starts symbols but is none by itself shows
// nothing until the letter after it.
bool WaitsForNextLetter(char32_t c) {
  // Typing "Mg", the M is not waited for and the g is; an H is waited for at once, being a symbol
  // itself. The range test keeps the cast to char within ASCII.
  return c >= U'A' && c <= U'Z' &&
         ElementKeyWithSymbol(std::string(1, static_cast<char>(c))) == nullptr;
}

}  // namespace

ScriptRun RunScript(const std::wstring& program, std::string_view script,
                    const ScriptOptions& options) {
  ProgramSession session(program);
  ScriptRun run;
  ScriptLines lines(script);
  std::optional<std::size_t> stopAt;
  const AnswerSource answers = [&]() -> std::optional<BoxAnswer> {
    std::optional<BoxAnswer> answer = AnswerOf(lines.Next());
    if (!answer) {
      // The box's "ask" line is already among the events here, so it stays in the transcript; what
      // the forced cancel adds after it is cut below.
      stopAt = session.events().size();
    }
    return answer;
  };
  if (session.Start()) {
    while (!stopAt && session.problem().empty()) {
      const std::optional<std::string> line = lines.Next();
      // Answers are taken by the callback while a box is open; one met here has no box to go to
      // and ends the script.
      if (!line || IsAnswer(*line) || IsCancel(*line)) {
        break;
      }
      if (line->starts_with(kTypePrefix)) {
        for (const char32_t c : CodePoints(std::string_view(*line).substr(kTypePrefix.size()))) {
          session.Type(c, !WaitsForNextLetter(c), answers);
        }
      } else if (const CalculatorKey* key = FindKeyByName(*line)) {
        session.Press(*key, options.way, answers);
      } else {
        break;
      }
      if (options.shown && !stopAt) {
        std::string shown = "shown ";
        AppendLatin1AsJsonString(shown, session.DisplayLatin1());
        session.events().push_back(std::move(shown));
      }
    }
    // Closed even after a stopped script, so the exit code is still reported; without a code,
    // exitCode keeps its initial value.
    if (const std::optional<DWORD> code = session.Close()) {
      run.exitCode = static_cast<long>(*code);
    }
  }
  std::vector<std::string>& events = session.events();
  // Cut after Close, since closing can still add display events.
  if (stopAt && *stopAt < events.size()) {
    events.resize(*stopAt);
  }
  for (const std::string& event : events) {
    run.transcript += event + '\n';
  }
  run.problem = session.problem();
  return run;
}

}  // namespace pesolab::windows_test
