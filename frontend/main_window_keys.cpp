// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/main_window_keys.h"

#include <iterator>

namespace pesolab {
namespace {

constexpr DisplayMenuEntry kDisplayMenu[] = {
    {MainAction::kCopy, "Copiar", 0, false},
    {MainAction::kMgToMmol, "mg < >  mmol", 'M', false},
    {MainAction::kMmolToMg, "mmol < > mg", 'G', false},
    {MainAction::kHistory, "Histórico...", 'H', false},
    {MainAction::kLab, "Laboratório...", 'L', true},
};

// Which modifiers a row asks for.
enum class Held {
  kNothing,         // none of Ctrl, Alt, Shift
  kNoControlOrAlt,  // Shift may be held
  kControlOnly,
  kShiftOnly,
  kAnything,
};

struct KeyBinding {
  KeyName name;
  char letter;
  Held held;
  bool typingOnly;
  MainAction action;
};

// The keys beside the menu's shortcuts, first match wins.
constexpr KeyBinding kKeyboardMap[] = {
    {KeyName::kTab, 0, Held::kAnything, false, MainAction::kEndTyping},
    {KeyName::kEnter, 0, Held::kNothing, true, MainAction::kEnter},
    {KeyName::kSpace, 0, Held::kNothing, true, MainAction::kTypeSpace},
    {KeyName::kLetter, 'C', Held::kControlOnly, false, MainAction::kCopy},
    {KeyName::kInsert, 0, Held::kControlOnly, false, MainAction::kCopy},
    {KeyName::kLetter, 'V', Held::kControlOnly, false, MainAction::kPaste},
    {KeyName::kInsert, 0, Held::kShiftOnly, false, MainAction::kPaste},
    {KeyName::kEscape, 0, Held::kNoControlOrAlt, false, MainAction::kEscape},
    {KeyName::kBackspace, 0, Held::kNoControlOrAlt, false, MainAction::kBackspace},
};

bool Holds(const KeyStroke& stroke, Held held) {
  switch (held) {
    case Held::kNothing:
      return !stroke.control && !stroke.alt && !stroke.shift;
    case Held::kNoControlOrAlt:
      return !stroke.control && !stroke.alt;
    case Held::kControlOnly:
      return stroke.control && !stroke.alt && !stroke.shift;
    case Held::kShiftOnly:
      return stroke.shift && !stroke.control && !stroke.alt;
    case Held::kAnything:
      return true;
  }
  return false;
}

}  // namespace

std::span<const DisplayMenuEntry> DisplayMenu() {
  return kDisplayMenu;
}

MainAction KeyboardAction(const KeyStroke& stroke, bool typing) {
  for (const KeyBinding& binding : kKeyboardMap) {
    if (binding.name == stroke.name && binding.letter == stroke.letter &&
        Holds(stroke, binding.held) && (typing || !binding.typingOnly)) {
      return binding.action;
    }
  }
  if (stroke.name == KeyName::kLetter && Holds(stroke, Held::kControlOnly)) {
    for (const DisplayMenuEntry& entry : kDisplayMenu) {
      if (entry.shortcut == stroke.letter) {
        return entry.action;
      }
    }
  }
  return MainAction::kNone;
}

bool IsTypedCharacter(char32_t character, bool typing) {
  if (character < 0x20 || character == 0x7F) {
    return false;
  }
  return character != U' ' || typing;
}

}  // namespace pesolab
