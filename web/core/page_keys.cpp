// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_keys.h"

namespace pesolab {
namespace {

KeyStroke StrokeOf(std::string_view key) {
  KeyStroke stroke;
  if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'))) {
    stroke.name = KeyName::kLetter;
    stroke.letter = static_cast<char>(key[0] & ~0x20);
  } else if (key == "Enter") {
    stroke.name = KeyName::kEnter;
  } else if (key == " ") {
    stroke.name = KeyName::kSpace;
  } else if (key == "Tab") {
    stroke.name = KeyName::kTab;
  } else if (key == "Backspace") {
    stroke.name = KeyName::kBackspace;
  } else if (key == "Escape") {
    stroke.name = KeyName::kEscape;
  } else if (key == "Insert") {
    stroke.name = KeyName::kInsert;
  }
  return stroke;
}

}  // namespace

std::string_view PageActionName(MainAction action) {
  switch (action) {
    case MainAction::kNone:
      return "none";
    case MainAction::kEndTyping:
      return "endTyping";
    case MainAction::kEnter:
      return "enter";
    case MainAction::kTypeSpace:
      return "typeSpace";
    case MainAction::kBackspace:
      return "backspace";
    case MainAction::kEscape:
      return "escape";
    case MainAction::kCopy:
      return "copy";
    case MainAction::kPaste:
      return "paste";
    case MainAction::kMgToMmol:
      return "mgToMmol";
    case MainAction::kMmolToMg:
      return "mmolToMg";
    case MainAction::kHistory:
      return "history";
    case MainAction::kLab:
      return "lab";
  }
  return "none";
}

std::string_view PageKeyAction(std::string_view key, bool control, bool alt, bool shift,
                               bool typing) {
  KeyStroke stroke = StrokeOf(key);
  stroke.control = control;
  stroke.alt = alt;
  stroke.shift = shift;
  return PageActionName(KeyboardAction(stroke, typing));
}

}  // namespace pesolab
