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
// Rules of typing (a typed formula is keyed exactly as written, or refused
// whole, as a pasted one is):
// - A digit presses that digit key. A digit with nothing keyed (a
//   coefficient, "2H2O") and a count that starts with 0 ("H05", "H0") start
//   collecting the formula (below): the command line reads them otherwise
//   than the keys would.
// - An upper-case letter that is a symbol by itself presses that element key.
// - A lower-case letter right after a one-letter element key, typed or
//   clicked, where the two letters spell a symbol (N, a: Na), turns that key
//   into the two-letter key. An element key only commits the term before it
//   and then sets its own element, so this leaves the state that pressing
//   the two-letter key in its place would have left.
// - An upper-case letter that starts symbols but is no key by itself (A, E,
//   G, L, M, R, T, Z, and D, X, Y of elements no key has) waits for its
//   lower-case letter, shown meanwhile as the pending text.
// - Brackets, hydrate dots, subscript digits and blanks, which no key types,
//   start collecting the formula: the keyed formula's text and every
//   character after it are held as the pending text (shown beside the
//   display, as an input method shows its composition).
// - A character the formula cannot take (a letter that spells no symbol, an
//   element no key has such as He or Y, a waiting letter followed by no
//   small letter of a symbol, a key the calculator refuses because the count
//   or the display is full) is refused: it beeps, its note says why, and
//   from it on nothing more is keyed. It and everything typed after it are
//   collected as the pending text, the refused one marked, and the note
//   stays with it until Backspace takes the refused character back or
//   Escape or a click drops the pending text. Z, N, O never gives NO, and
//   FE2O3 never gives FO3.
// - Enter reads the collected formula whole, as a paste reads it
//   (ReadWholeFormula), keys it and gives its molar mass at once; a formula
//   the reading refuses computes nothing: the box says why ("Fórmula
//   recusada no caractere 2: ...") and its character is marked. Typed text
//   and the same text pasted therefore key the same formula or are both
//   refused.
// - Enter with nothing keyed or pending computes nothing and says
//   "Introduza a fórmula primeiro!", as the conversion keys do.
// - Symbols are case-sensitive, as on the keys: Co is cobalt, C O is carbon
//   and oxygen.
// - A refused character comes back as kBeep, and so does Backspace or
//   Escape with nothing to take back; the front end signals it.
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
#include "formula/formula_expansion.h"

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
  static constexpr std::size_t kNone = std::string::npos;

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

  // Enter after typing: keys the collected formula whole and gives its
  // molar mass, or gives the molar mass of what is keyed; a formula refused
  // or nothing to compute: kBeep with a refusal, nothing changed.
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
  // UTF-8, what the line beside the display shows: the pending text, with a
  // refused character marked and followed by why ("F«E»2O3 — \"E\" não é
  // ..."), and a decimal count shown as the hydrate dot it is read as
  // ("Cu1.8S" shows "Cu·8S"); empty when nothing is pending.
  std::string PendingLine() const;
  // Whether a character of the pending text has been refused.
  bool HasRefusal() const { return refusedAt_ != kNone; }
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
    std::size_t refusedAt = kNone;
    std::size_t refusedEnd = kNone;
    std::string note;
  };
  Snapshot Save() const {
    return {formula_, pending_,   waiting_,    collecting_, collectedFrom_,
            typing_,  refusedAt_, refusedEnd_, note_};
  }
  void Restore(Snapshot snapshot) {
    formula_ = std::move(snapshot.formula);
    pending_ = std::move(snapshot.pending);
    waiting_ = snapshot.waiting;
    collecting_ = snapshot.collecting;
    collectedFrom_ = snapshot.collectedFrom;
    typing_ = snapshot.typing;
    refusedAt_ = snapshot.refusedAt;
    refusedEnd_ = snapshot.refusedEnd;
    note_ = std::move(snapshot.note);
  }

 private:
  TypedResult TypeLowerCase(char letter);
  TypedResult TypeAfterWaitingLetter(char32_t character);
  TypedResult TypeDigit(char digit);
  TypedResult Collect(std::string_view utf8);
  TypedResult CollectFrom(char32_t character);
  void StartCollecting();
  // Collects what is typed from a refused character on: the pending text
  // gets `added`, the refused symbol marked and its note kept.
  // back: bytes of the pending text that belong to the refused symbol (its
  // waiting or keyed first letter); length: the symbol's bytes.
  TypedResult Refuse(FormulaErrorKind kind, std::size_t back, std::size_t length,
                     std::string_view added);
  TypedResult NothingToCompute() const;
  TypedResult KeyWhole(const std::vector<const CalculatorKey*>& keys, bool replace);
  TypedResult PressKey(const CalculatorKey& key);
  void DropPending();
  void ClearRefusal();
  void TakeBackLast();

  Calculator& calculator_;
  const Platform& platform_;
  std::vector<const CalculatorKey*> formula_;
  std::string pending_;
  bool waiting_ = false;           // pending_ is one capital letter
  bool collecting_ = false;        // pending_ is the formula collected so far
  std::size_t collectedFrom_ = 0;  // pending_ before this is the keyed formula's text
  bool typing_ = false;
  // The refused character (or symbol) of pending_, and why (UTF-8).
  std::size_t refusedAt_ = kNone;
  std::size_t refusedEnd_ = kNone;
  std::string note_;
};

}  // namespace pesolab
