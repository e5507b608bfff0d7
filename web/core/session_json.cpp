// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/session_json.h"

#include <array>

#include "calc/messages.h"
#include "text/json_string.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

std::string_view KindName(KeyKind kind) {
  constexpr std::array<std::string_view, 6> kNames{"element",   "digit",    "clear",
                                                   "molarMass", "mgToMmol", "mmolToMg"};
  return kNames[static_cast<std::size_t>(kind)];
}

void AppendLatin1Field(std::string& out, std::string_view name, std::string_view latin1) {
  out += ",\"";
  out += name;
  out += "\":";
  AppendLatin1AsJsonString(out, latin1);
}

void AppendUtf8Field(std::string& out, std::string_view name, std::string_view utf8) {
  out += ",\"";
  out += name;
  out += "\":";
  AppendJsonString(out, utf8);
}

void AppendEvent(std::string& out, const PlatformEvent& event) {
  out += "{\"kind\":\"";
  out += EventKindName(event.kind);
  out += '"';
  AppendUtf8Field(out, "text", event.text);
  if (event.kind != PlatformEvent::Kind::kDisplay) {
    AppendUtf8Field(out, "caption", event.caption);
  }
  if (event.kind == PlatformEvent::Kind::kAsk) {
    AppendUtf8Field(out, "default", event.defaultText);
  }
  if (event.kind == PlatformEvent::Kind::kInfo &&
      messages::IsResultNote(Utf8ToLatin1(event.text).value_or(std::string()))) {
    out += ",\"result\":true";
  }
  out += '}';
}

}  // namespace

std::string SessionReplyJson(std::span<const PlatformEvent> events, const KeySession& session,
                             bool workFailed) {
  std::string out = "{\"events\":[";
  for (const PlatformEvent& event : events) {
    if (&event != events.data()) {
      out += ',';
    }
    AppendEvent(out, event);
  }
  out += "],\"boxOpen\":";
  out += session.BoxOpen() ? "true" : "false";
  out += ",\"beep\":";
  out += session.Beeped() ? "true" : "false";
  if (const CalculatorKey* key = session.ReachedKey()) {
    AppendLatin1Field(out, "key", key->control);
  }
  AppendLatin1Field(out, "display", session.display());
  if (workFailed) {
    out += ",\"failed\":true";
  }
  out += ",\"pending\":";
  AppendJsonString(out, session.PendingLine());
  out += ",\"refused\":";
  out += session.HasRefusal() ? "true" : "false";
  out += ",\"note\":";
  AppendJsonString(out, session.Note());
  out += ",\"typing\":";
  out += session.Typing() ? "true" : "false";
  out += '}';
  return out;
}

std::string HistoryJson(const ResultHistory& history) {
  std::string out = "[";
  for (const ResultRow& row : history.rows()) {
    out += out.size() == 1 ? "{" : ",{";
    out += "\"time\":";
    AppendLatin1AsJsonString(out, row.time);
    AppendLatin1Field(out, "formula", row.formula);
    AppendLatin1Field(out, "molarMass", row.molarMass);
    AppendLatin1Field(out, "amount", row.amount);
    AppendLatin1Field(out, "amountUnit", row.amountUnit);
    AppendLatin1Field(out, "result", row.result);
    AppendLatin1Field(out, "resultUnit", row.resultUnit);
    out += '}';
  }
  out += ']';
  return out;
}

std::string CalculatorKeysJson() {
  std::string out = "[";
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (out.size() > 1) {
      out += ',';
    }
    out += "{\"control\":";
    AppendLatin1AsJsonString(out, key.control);
    AppendLatin1Field(out, "caption", key.caption);
    out += ",\"kind\":\"";
    out += KindName(key.kind);
    out += '"';
    if (key.element != nullptr) {
      AppendLatin1Field(out, "name", key.element->name);
    }
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace pesolab
