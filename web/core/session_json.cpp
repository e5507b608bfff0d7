#include "web/core/session_json.h"

#include <array>

#include "text/json_string.h"

namespace pesolab {
namespace {

std::string_view KindName(SessionEvent::Kind kind) {
  constexpr std::array<std::string_view, 5> kNames{"display", "info", "error", "fault", "ask"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::string_view KindName(KeyKind kind) {
  constexpr std::array<std::string_view, 6> kNames{"element",   "digit",    "clear",
                                                   "molarMass", "mgToMmol", "mmolToMg"};
  return kNames[static_cast<std::size_t>(kind)];
}

void AppendField(std::string& out, std::string_view name, std::string_view latin1) {
  out += ",\"";
  out += name;
  out += "\":";
  AppendLatin1AsJsonString(out, latin1);
}

void AppendEvent(std::string& out, const SessionEvent& event) {
  out += "{\"kind\":\"";
  out += KindName(event.kind);
  out += '"';
  AppendField(out, "text", event.text);
  if (event.kind != SessionEvent::Kind::kDisplay) {
    AppendField(out, "caption", event.caption);
  }
  if (event.kind == SessionEvent::Kind::kAsk) {
    AppendField(out, "default", event.defaultText);
  }
  out += '}';
}

}  // namespace

std::string SessionReplyJson(std::span<const SessionEvent> events, const KeySession& session) {
  std::string out = "{\"events\":[";
  for (const SessionEvent& event : events) {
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
    AppendField(out, "key", key->control);
  }
  AppendField(out, "display", session.display());
  out += ",\"pending\":";
  AppendJsonString(out, session.PendingText());
  out += ",\"note\":";
  AppendJsonString(out, session.Note());
  out += ",\"typing\":";
  out += session.Typing() ? "true" : "false";
  out += '}';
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
    AppendField(out, "caption", key.caption);
    out += ",\"kind\":\"";
    out += KindName(key.kind);
    out += '"';
    if (key.element != nullptr) {
      AppendField(out, "name", key.element->name);
    }
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace pesolab
