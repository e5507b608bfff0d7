// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a formula on a keyboard. Typed characters become presses of the
// calculator's own keys, so a typed formula leaves exactly the state,
// display and boxes that clicking the same keys leaves. No toolkit here:
// the desktop program and the web page both drive it.
//
//   Calculator calculator(platform, '.');
//   TypedInput input(calculator, platform);
//   input.Type(U'N');      // kPressed, key "N"
//   input.Type(U'a');      // kJoined, key "Na": the display reads "Na"
//   input.Backspace();     // kTakenBack: as if Na had never been pressed
//   input.Press(clicked);  // every click goes through here too
//
// Rules of typing:
// - A digit presses that digit key.
// - An upper-case letter that is a symbol by itself presses that element key.
// - A lower-case letter right after a one-letter element key, typed or
//   clicked, where the two letters spell a symbol (N, a: Na), turns that key
//   into the two-letter key. An element key only commits the term before it
//   and then sets its own element, so this leaves the state that pressing
//   the two-letter key in its place would have left.
// - An upper-case letter that starts symbols but is no key by itself (A, E,
//   G, L, M, R, T, Z, and D, X, Y of elements no key has) waits for its
//   lower-case letter, shown meanwhile as the pending text. Any other character drops it with a
//   beep and a note naming it, and is not typed itself: Z, N, O never gives NO.
// - Brackets, hydrate dots and subscript digits, which no key types, start
//   collecting the formula: the keyed formula's text and every character
//   after it are held as the pending text (shown beside the display, as an
//   input method shows its composition) until Enter reads it whole as the
//   command line reads a formula and keys it, or refuses it with a box;
//   Escape drops it. Typed Ca(OH)2 then keys what pasted Ca(OH)2 keys.
// - An element that no key has (He, Y) beeps with a note saying so.
// - Symbols are case-sensitive, as on the keys: Co is cobalt, C O is carbon
//   and oxygen.
// - Where the two-letter symbol would not fit the display the lower-case
//   letter is refused, so typed N, a can leave "N" where a click on Na would
//   have been refused outright.
// - A typed character that changes nothing (a key the calculator refuses
//   silently, a letter that spells no symbol, a blank, a character with no
//   meaning) comes back as kBeep; the front end signals it. A digit with
//   nothing keyed is answered by the calculator's own box, as a click is.
// - After typing, Enter gives the molar mass; after a click (or once the
//   focus has moved) Enter and Space are the focused key's again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/platform.h"

namespace pesolab {

enum class TypedEffect {
  kPressed,     // `key` was pressed
  kJoined,      // the formula's last element key became the two-letter `key`
  kWaiting,     // an upper-case letter waits for its lower-case letter
  kCollecting,  // the character went into the collected formula
  kTakenBack,   // Backspace took back the formula's last key, or pending text
  kBeep,        // nothing changed: signal it
};

struct TypedResult {
  TypedEffect effect = TypedEffect::kBeep;
  // kPressed and kJoined: the key the keyboard reached, to show as pressed.
  const CalculatorKey* key = nullptr;
  // A fault raised inside the key's handler: the text of the fault box the
  // front end shows (see DispatchKey). Only the result keys can raise one.
  std::optional<std::string> fault = std::nullopt;
  // UTF-8. Why a beep: shown beside the display, no box ("\"He\" não está
  // entre os 58 elementos do programa"); empty when there is nothing to say.
  std::string note = {};
  // UTF-8. A formula given whole and refused: the information box's text.
  std::string refusal = {};
};

class TypedInput {
 public:
  // Both must outlive this object; platform is the one calculator writes to.
  TypedInput(Calculator& calculator, const Platform& platform);

  // One typed character (a Unicode code point).
  TypedResult Type(char32_t character);

  // Takes back the pending text's last character, else the last element or
  // digit key of the formula being keyed, the whole key (after typed N, a it
  // takes back Na): the formula's fields are cleared and every key of the
  // formula but the last is pressed again, which no box can interrupt. With
  // nothing to take back: kBeep.
  TypedResult Backspace();

  // Enter after typing: keys the collected formula whole, or gives the
  // molar mass. A letter still waiting is refused (beep and note).
  TypedResult Enter();

  // Drops the pending text; without any, the clear key.
  TypedResult Escape();

  // A pasted text (UTF-8), keyed whole after what is keyed, or refused with
  // a box (kBeep with a refusal) and nothing changed; blank text just beeps.
  // With text pending the paste joins it.
  TypedResult Paste(std::string_view utf8Text);

  // A key pressed by other means than typing: a click. Drops pending text.
  // kBeep when it changed nothing and opened no box (a click stays silent:
  // the caller decides).
  TypedResult Press(const CalculatorKey& key);

  // The focus moved to another key: Enter and Space press it again.
  void EndTyping() { typing_ = false; }
  // Whether the last input was typed (Enter then computes, Space beeps).
  bool Typing() const { return typing_; }

  // The element and digit keys of the formula being keyed, in order; those
  // the calculator refused are not here. Empty whenever the display is.
  std::span<const CalculatorKey* const> FormulaKeys() const { return formula_; }

  // What is typed but not keyed yet, UTF-8: the collected formula, or the
  // waiting letter; empty when nothing is.
  const std::string& PendingText() const { return pending_; }
  bool IsWaiting() const { return waiting_; }
  bool IsCollecting() const { return collecting_; }

  // What the typing holds besides the calculator's state, as a value to
  // come back to: the formula's keys and what is typed but not keyed.
  struct Snapshot {
    std::vector<const CalculatorKey*> formula;
    std::string pending;
    bool waiting = false;
    bool collecting = false;
    std::size_t collectedFrom = 0;
    bool typing = false;
  };
  Snapshot Save() const {
    return {formula_, pending_, waiting_, collecting_, collectedFrom_, typing_};
  }
  void Restore(Snapshot snapshot) {
    formula_ = std::move(snapshot.formula);
    pending_ = std::move(snapshot.pending);
    waiting_ = snapshot.waiting;
    collecting_ = snapshot.collecting;
    collectedFrom_ = snapshot.collectedFrom;
    typing_ = snapshot.typing;
  }

 private:
  TypedResult TypeLowerCase(char letter);
  TypedResult TypeAfterWaitingLetter(char32_t character);
  TypedResult Collect(std::string_view utf8);
  void StartCollecting();
  TypedResult KeyWhole(const std::vector<const CalculatorKey*>& keys, bool replace);
  TypedResult PressKey(const CalculatorKey& key);
  void DropPending();
  void TakeBackLast();

  Calculator& calculator_;
  const Platform& platform_;
  std::vector<const CalculatorKey*> formula_;
  std::string pending_;
  bool waiting_ = false;           // pending_ is one capital letter
  bool collecting_ = false;        // pending_ is the formula collected so far
  std::size_t collectedFrom_ = 0;  // pending_ before this is the keyed formula's text
  bool typing_ = false;
};

}  // namespace pesolab
