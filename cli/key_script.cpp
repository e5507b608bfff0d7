#include "cli/key_script.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "cli/cli_contract.h"
#include "cli/key_names.h"
#include "cli/line_reader.h"
#include "cli/transcript_format.h"
#include "numbers/short_string.h"
#include "text/json_string.h"
#include "text/latin1.h"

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

class TranscriptPlatform : public Platform {
 public:
  TranscriptPlatform(Script& script, std::string& transcript)
      : script_(script), transcript_(transcript) {}

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    Event("display", text);
  }
  void ShowInfo(std::string_view text) override { Event("info", text); }
  void ShowError(std::string_view text) override { Event("error", text); }

  // The line of the key being handled, for a box left without an answer.
  void SetKeyLine(std::size_t lineNumber) { keyLine_ = lineNumber; }

  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    transcript_ += "ask ";
    AppendLatin1AsJsonString(transcript_, caption);
    transcript_ += ' ';
    AppendLatin1AsJsonString(transcript_, prompt);
    transcript_ += ' ';
    AppendLatin1AsJsonString(transcript_, defaultText);
    transcript_ += '\n';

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
      transcript_ += "cancel\n";
      return std::string(defaultText);
    }
    return Answer(line->substr(kAnswerPrefix.size()));
  }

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
    Event("answer", typed.view());
    return typed.str();
  }

  void Event(std::string_view kind, std::string_view latin1) {
    transcript_ += kind;
    transcript_ += ' ';
    AppendLatin1AsJsonString(transcript_, latin1);
    transcript_ += '\n';
  }

  Script& script_;
  std::string& transcript_;
  std::string display_;
  std::size_t keyLine_ = 0;
};

void AppendHex(std::string& out, const Real48& value) {
  constexpr char kHex[] = "0123456789abcdef";
  for (std::uint8_t byte : value.bytes()) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

void AppendState(std::string& out, const CalcState& state) {
  const std::pair<std::string_view, const Real48*> reals[] = {
      {" AtomCount=", &state.AtomCount},
      {" TermMass=", &state.TermMass},
      {" FormulaMass=", &state.FormulaMass},
      {" ElementMass=", &state.ElementMass},
      {" ConversionResult=", &state.ConversionResult},
      {" Amount=", &state.Amount},
  };
  out += "state ParseCode=";
  out += std::to_string(state.ParseCode);
  for (const auto& [label, value] : reals) {
    out += label;
    AppendHex(out, *value);
  }
  out += " CountText=";
  AppendLatin1AsJsonString(out, state.CountText.view());
  out += " AmountText=";
  AppendLatin1AsJsonString(out, state.AmountText.view());
  out += '\n';
}

// Writes what the transcript holds so far, in format; false when out has failed.
bool Flush(std::string& transcript, OutputFormat format, std::ostream& out) {
  if (format == OutputFormat::kText) {
    out.write(transcript.data(), static_cast<std::streamsize>(transcript.size()));
  } else {
    std::string converted;
    AppendTranscript(format, transcript, converted);
    out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
  }
  transcript.clear();
  return static_cast<bool>(out);
}

void RunItem(std::string_view line, Script& script, TranscriptPlatform& platform,
             Calculator& calculator, std::string& transcript, const KeyScriptOptions& options) {
  if (IsAnswer(line) || IsCancel(line)) {
    script.Fail(std::string(IsCancel(line) ? kCancel : kAnswerPrefix) +
                " sem caixa de entrada aberta");
  }
  const CalculatorKey* key = FindKeyByName(line);
  if (key == nullptr) {
    script.Fail("tecla desconhecida: \"" + std::string(line) + "\"");
  }
  platform.SetKeyLine(script.lineNumber());
  transcript += "key ";
  AppendLatin1AsJsonString(transcript, key->caption);
  transcript += '\n';
  if (const std::optional<std::string> fault = DispatchKey(calculator, *key)) {
    transcript += "fault ";
    AppendLatin1AsJsonString(transcript, *fault);
    transcript += '\n';
  }
  if (options.showState) {
    AppendState(transcript, calculator.state());
  }
}

}  // namespace

int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err,
                 const KeyScriptOptions& options) {
  Script script(in);
  std::string transcript;
  TranscriptPlatform platform(script, transcript);
  Calculator calculator(platform, options.decimalMark);
  out << TranscriptHeader(options.format);
  try {
    while (const std::optional<std::string_view> line = script.NextItem()) {
      RunItem(*line, script, platform, calculator, transcript, options);
      if (!Flush(transcript, options.format, out)) {
        break;
      }
    }
  } catch (const ScriptError& error) {
    Flush(transcript, options.format, out);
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
