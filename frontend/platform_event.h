// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a key's work as a front end records it: what the calculator
// showed through its Platform, and what the user did in reply. The key
// script's transcript, the page's session and the tests' recording platform
// all keep these.
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

struct PlatformEvent {
  enum class Kind {
    kKey,      // a key pressed; text: its caption
    kDisplay,  // the display written; text: what it shows now
    kInfo,     // an information box; text, caption
    kError,    // an error box; text, caption
    kFault,   // the fault box of a key its handler left ("Floating point overflow."); text, caption
    kAsk,     // an input box opens; text: its prompt, caption, defaultText
    kAnswer,  // the input box closed with OK; text: what its edit line held
    kCancel,  // the input box closed with Cancel
  };

  Kind kind = Kind::kDisplay;
  // UTF-8: the calculator's Latin-1 texts are converted once, when recorded.
  std::string text = {};
  std::string caption = {};
  std::string defaultText = {};

  friend bool operator==(const PlatformEvent&, const PlatformEvent&) = default;
};

// The kind's name in a transcript and in the page's session: "key", "display"...
constexpr std::string_view EventKindName(PlatformEvent::Kind kind) {
  switch (kind) {
    case PlatformEvent::Kind::kKey:
      return "key";
    case PlatformEvent::Kind::kDisplay:
      return "display";
    case PlatformEvent::Kind::kInfo:
      return "info";
    case PlatformEvent::Kind::kError:
      return "error";
    case PlatformEvent::Kind::kFault:
      return "fault";
    case PlatformEvent::Kind::kAsk:
      return "ask";
    case PlatformEvent::Kind::kAnswer:
      return "answer";
    case PlatformEvent::Kind::kCancel:
      return "cancel";
  }
  return "";
}

}  // namespace pesolab
