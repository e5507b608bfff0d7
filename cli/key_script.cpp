// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/key_script.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/messages.h"
#include "cli/cli_contract.h"
#include "cli/line_reader.h"
#include "cli/transcript_format.h"
#include "numbers/short_string.h"
#include "text/latin1.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

constexpr std::string_view kAnswerPrefix = "answer:";
constexpr std::string_view kCancel = "cancel";

// Stops the script; its text names the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsIgnored(std::string_view line) {
  return TrimBlanks(line).empty() || line.front() == '#';
}
bool IsAnswer(std::string_view line) {
  return line.starts_with(kAnswerPrefix);
}
bool IsCancel(std::string_view line) {
  return TrimBlanks(line) == kCancel;
}

// The script's lines, as the runner and the input boxes consume them.
class Script {
 public:
  explicit Script(std::istream& in) : reader_(in, kMaxLineBytes) {}

  // The next line that is neither blank nor a comment; nothing at the end.
  std::optional<std::string_view> NextItem() {
    for (;;) {
      const LineStatus status = reader_.Next(line_);
      if (status == LineStatus::kEnd) {
        return std::nullopt;
      }
      if (status == LineStatus::kReadFailed) {
        throw ScriptError(reader_.failure());  // about the input, not a line of it
      }
      if (status == LineStatus::kTooLong) {
        Fail(cli_messages::LineTooLong());
      }
      if (!IsValidUtf8(line_)) {
        Fail("texto que não é UTF-8 válido");
      }
      if (!IsIgnored(line_)) {
        return line_;
      }
    }
  }

  // Fails naming the line read last.
  [[noreturn]] void Fail(const std::string& what) const { FailAt(reader_.lineNumber(), what); }

  [[noreturn]] static void FailAt(std::size_t lineNumber, const std::string& what) {
    throw ScriptError("linha " + std::to_string(lineNumber) + ": " + what);
  }

  std::size_t lineNumber() const { return reader_.lineNumber(); }

 private:
  LineReader reader_;
  std::string line_;
};

// Writes each event to the transcript as it happens, in the output format.
class TranscriptPlatform : public Platform {
 public:
  TranscriptPlatform(Script& script, OutputFormat format, std::string& transcript)
      : script_(script), format_(format), transcript_(transcript) {}

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    Record(PlatformEvent::Kind::kDisplay, text);
  }
  void ShowInfo(std::string_view text) override {
    Record(PlatformEvent::Kind::kInfo, text, messages::kInfoCaption);
  }
  void ShowError(std::string_view text) override {
    Record(PlatformEvent::Kind::kError, text, messages::kErrorCaption);
  }

  // The line of the key being handled, for a box left without an answer.
  void SetKeyLine(std::size_t lineNumber) { keyLine_ = lineNumber; }

  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    Record(PlatformEvent::Kind::kAsk, prompt, caption, defaultText);
    const std::optional<std::string_view> line = script_.NextItem();
    if (!line) {
      Script::FailAt(keyLine_,
                     "o roteiro acaba sem responder à caixa de entrada desta tecla "
                     "(answer: TEXTO ou cancel)");
    }
    if (!IsAnswer(*line) && !IsCancel(*line)) {
      script_.Fail("falta a resposta da caixa de entrada (answer: TEXTO ou cancel)");
    }
    if (IsCancel(*line)) {
      Record(PlatformEvent::Kind::kCancel, {});
      return std::string(defaultText);
    }
    return Answer(line->substr(kAnswerPrefix.size()));
  }

  // A key pressed, and the fault box its handler ended with.
  void RecordKey(const CalculatorKey& key) { Record(PlatformEvent::Kind::kKey, key.caption); }
  void RecordFault(std::string_view fault) {
    Record(PlatformEvent::Kind::kFault, fault, messages::kProgramCaption);
  }
  void RecordState(const CalcState& state) { AppendTranscriptState(format_, state, transcript_); }

 private:
  std::string Answer(std::string_view afterPrefix) {
    if (!afterPrefix.empty() && afterPrefix.front() != ' ') {
      script_.Fail("depois de \"answer:\" vem um espaço e o texto da resposta");
    }
    const std::string_view text = afterPrefix.empty() ? afterPrefix : afterPrefix.substr(1);
    // As in the desktop input box, a character Latin-1 lacks becomes one that
    // fails the parse. The line is valid UTF-8 by now.
    // The edit line holds at most 255 characters.
    const ShortString<kShortStringMax> typed(Utf8ToLatin1Replacing(text, '?'));
    Record(PlatformEvent::Kind::kAnswer, typed.view());
    return typed.str();
  }

  // Texts in Latin-1, as the calculator gives them.
  void Record(PlatformEvent::Kind kind, std::string_view text, std::string_view caption = {},
              std::string_view defaultText = {}) {
    const PlatformEvent event{kind, Latin1ToUtf8(text), Latin1ToUtf8(caption),
                              Latin1ToUtf8(defaultText)};
    AppendTranscriptEvent(format_, event, transcript_);
  }

  Script& script_;
  OutputFormat format_;
  std::string& transcript_;
  std::string display_;
  std::size_t keyLine_ = 0;
};

// Writes what the transcript holds so far; false when out has failed.
bool Flush(std::string& transcript, std::ostream& out) {
  out.write(transcript.data(), static_cast<std::streamsize>(transcript.size()));
  transcript.clear();
  return static_cast<bool>(out);
}

void RunItem(std::string_view line, Script& script, TranscriptPlatform& platform,
             Calculator& calculator, const KeyScriptOptions& options) {
  if (IsAnswer(line) || IsCancel(line)) {
    script.Fail(std::string(IsCancel(line) ? kCancel : kAnswerPrefix) +
                " sem caixa de entrada aberta");
  }
  const CalculatorKey* key = FindKeyByName(line);
  if (key == nullptr) {
    script.Fail("tecla desconhecida: \"" + VisibleText(line) + "\"");
  }
  platform.SetKeyLine(script.lineNumber());
  platform.RecordKey(*key);
  if (const std::optional<std::string> fault = DispatchKey(calculator, *key)) {
    platform.RecordFault(*fault);
  }
  if (options.showState) {
    platform.RecordState(calculator.state());
  }
}

}  // namespace

int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err,
                 const KeyScriptOptions& options) {
  Script script(in);
  std::string transcript;
  TranscriptPlatform platform(script, options.format, transcript);
  Calculator calculator(platform, options.decimalMark);
  out << TranscriptHeader(options.format);
  try {
    while (const std::optional<std::string_view> line = script.NextItem()) {
      RunItem(*line, script, platform, calculator, options);
      if (!Flush(transcript, out)) {
        break;
      }
    }
  } catch (const ScriptError& error) {
    Flush(transcript, out);
    out.flush();
    err << cli_messages::kPrefix << error.what() << '\n';
    return kExitBadInput;
  }
  out.flush();
  if (!out) {
    err << cli_messages::kWriteFailed;
    return kExitBadInput;
  }
  return kExitOk;
}

}  // namespace pesolab
