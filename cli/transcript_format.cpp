// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/transcript_format.h"

#include <array>
#include <cstdint>

#include "text/json_string.h"
#include "text/latin1.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

// The texts an event writes, in order: ask's three, none for cancel, else its text.
struct EventTexts {
  std::array<std::string_view, 3> texts;
  std::size_t count = 0;
};

EventTexts TextsOf(const PlatformEvent& event) {
  switch (event.kind) {
    case PlatformEvent::Kind::kAsk:
      return {{event.caption, event.text, event.defaultText}, 3};
    case PlatformEvent::Kind::kCancel:
      return {{}, 0};
    default:
      return {{event.text}, 1};
  }
}

void AppendTextLine(const PlatformEvent& event, std::string& out) {
  out += EventKindName(event.kind);
  const EventTexts texts = TextsOf(event);
  for (std::size_t i = 0; i < texts.count; ++i) {
    out += ' ';
    AppendJsonString(out, texts.texts[i]);
  }
  out += '\n';
}

void AppendJsonLine(const PlatformEvent& event, std::string& out) {
  out += "{\"event\":\"";
  out += EventKindName(event.kind);
  out += '"';
  const EventTexts texts = TextsOf(event);
  constexpr std::string_view kAskNames[] = {"caption", "prompt", "default"};
  for (std::size_t i = 0; i < texts.count; ++i) {
    out += ",\"";
    out += texts.count == 3 ? kAskNames[i] : "text";
    out += "\":";
    AppendJsonString(out, texts.texts[i]);
  }
  out += "}\n";
}

// Every row has the event and four fields: text, caption, prompt, default.
void AppendTsvLine(const PlatformEvent& event, std::string& out) {
  out += EventKindName(event.kind);
  out += '\t';
  const EventTexts texts = TextsOf(event);
  if (texts.count == 3) {
    for (const std::string_view text : texts.texts) {
      out += '\t';
      AppendVisibleText(out, text);
    }
    out += '\n';
    return;
  }
  if (texts.count == 1) {
    AppendVisibleText(out, texts.texts[0]);
  }
  out += "\t\t\t\n";
}

// One field of the state line: a number, a Real48's bytes, or a Latin-1 text.
struct StateField {
  std::string_view name;
  enum class Type { kNumber, kBytes, kText } type;
  std::string value;  // the number's digits, the bytes in hex, or the text in UTF-8
};

std::string HexBytes(const Real48& value) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t byte : value.bytes()) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

std::array<StateField, 9> StateFields(const CalcState& state) {
  using Type = StateField::Type;
  return {{
      {"ParseCode", Type::kNumber, std::to_string(state.ParseCode)},
      {"AtomCount", Type::kBytes, HexBytes(state.AtomCount)},
      {"TermMass", Type::kBytes, HexBytes(state.TermMass)},
      {"FormulaMass", Type::kBytes, HexBytes(state.FormulaMass)},
      {"ElementMass", Type::kBytes, HexBytes(state.ElementMass)},
      {"ConversionResult", Type::kBytes, HexBytes(state.ConversionResult)},
      {"Amount", Type::kBytes, HexBytes(state.Amount)},
      {"CountText", Type::kText, Latin1ToUtf8(state.CountText.view())},
      {"AmountText", Type::kText, Latin1ToUtf8(state.AmountText.view())},
  }};
}

// "NAME=VALUE" fields separated by blanks, texts as JSON strings.
void AppendStateFieldsText(const CalcState& state, std::string& out) {
  for (const StateField& field : StateFields(state)) {
    out += field.name == "ParseCode" ? "" : " ";
    out += field.name;
    out += '=';
    if (field.type == StateField::Type::kText) {
      AppendJsonString(out, field.value);
    } else {
      out += field.value;
    }
  }
}

}  // namespace

std::string_view TranscriptHeader(OutputFormat format) {
  return format == OutputFormat::kTsv ? "event\ttext\tcaption\tprompt\tdefault\n" : "";
}

void AppendTranscriptEvent(OutputFormat format, const PlatformEvent& event, std::string& out) {
  switch (format) {
    case OutputFormat::kText:
      AppendTextLine(event, out);
      return;
    case OutputFormat::kTsv:
      AppendTsvLine(event, out);
      return;
    case OutputFormat::kJson:
      AppendJsonLine(event, out);
      return;
  }
}

void AppendTranscriptState(OutputFormat format, const CalcState& state, std::string& out) {
  switch (format) {
    case OutputFormat::kText:
      out += "state ";
      AppendStateFieldsText(state, out);
      out += '\n';
      return;
    case OutputFormat::kTsv:
      out += "state\t";
      AppendStateFieldsText(state, out);
      out += "\t\t\t\n";
      return;
    case OutputFormat::kJson:
      out += "{\"event\":\"state\"";
      for (const StateField& field : StateFields(state)) {
        out += ",\"";
        out += field.name;
        out += "\":";
        if (field.type == StateField::Type::kNumber) {
          out += field.value;
        } else {
          AppendJsonString(out, field.value);
        }
      }
      out += "}\n";
      return;
  }
}

}  // namespace pesolab
