// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window does with the keyboard and its display's menu, once
// for every face: the display's menu as a list of entries (text, Ctrl
// shortcut), and the keyboard map, a table from a key as every toolkit can
// name it to what the main window does with it. A face turns its own key
// events into a KeyStroke, its own characters into code points, and builds
// its menu from DisplayMenu(); MainWindowController (main_window.h) acts.
#pragma once

#include <span>
#include <string_view>

namespace pesolab {

// Everything the keyboard or the display's menu can ask of the main window.
enum class MainAction {
  kNone,       // not the main window's: the toolkit's (the focused key's)
  kEndTyping,  // the focus moves: Enter and Space press the key it reaches
  kEnter,      // after typing: the molar mass, or the collected formula keyed
  kTypeSpace,  // after typing: a blank, which keys nothing
  kBackspace,  // takes back the last key or pending character
  kEscape,     // drops what is typed but not keyed, else "Limpar"
  kCopy,       // the display's text to the clipboard
  kPaste,      // the clipboard's formula keyed whole
  kMgToMmol,   // the "mg < >  mmol" key
  kMmolToMg,   // the "mmol < > mg" key
  kHistory,    // the history window
  kLab,        // the lab window, with the display's formula
};

// The keys the map names; a letter with Ctrl is kLetter with its capital.
enum class KeyName { kOther, kLetter, kEnter, kSpace, kTab, kBackspace, kEscape, kInsert };

struct KeyStroke {
  KeyName name = KeyName::kOther;
  char letter = 0;  // kLetter: 'A' to 'Z'
  bool control = false;
  bool alt = false;  // Alt, or the Meta (Windows) key
  bool shift = false;
  bool repeat = false;  // the key held down
};

struct DisplayMenuEntry {
  MainAction action;
  std::string_view text;  // UTF-8
  char shortcut;          // with Ctrl, from anywhere in the window; 0 for none
  // A face that lacks the window behind it leaves it out, and its shortcut
  // does nothing there.
  bool optional;
};

// In the menu's order: "Copiar", the two conversions captioned as their
// keys, "Histórico...", "Laboratório...".
std::span<const DisplayMenuEntry> DisplayMenu();

// What a key does, typing or not (after a click Enter and Space are the
// focused key's). Tab's kEndTyping lets the toolkit move the focus still.
MainAction KeyboardAction(const KeyStroke& stroke, bool typing);

// A typed character the main window types: not a control character, and a
// blank only while typing (otherwise Space is the focused key's).
bool IsTypedCharacter(char32_t character, bool typing);

}  // namespace pesolab
