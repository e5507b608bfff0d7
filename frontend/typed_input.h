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
// - An upper-case letter that starts symbols but is none by itself (A, E,
//   G, L, M, R, T, Z) waits for its lower-case letter. Any other character
//   or key drops it; that character is then typed as usual, except that a
//   lower-case letter which spells no symbol with it beeps.
// - Symbols are case-sensitive, as on the keys: Co is cobalt, C O is carbon
//   and oxygen.
// - Where the two-letter symbol would not fit the display the lower-case
//   letter is refused, so typed N, a can leave "N" where a click on Na would
//   have been refused outright.
// - A typed character that changes nothing (a key the calculator refuses
//   silently, a letter that spells no symbol, a character with no meaning)
//   comes back as kBeep; the front end signals it. A digit with nothing
//   keyed is answered by the calculator's own box, as a click is.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/platform.h"

namespace pesolab {

enum class TypedEffect {
  kPressed,    // `key` was pressed
  kJoined,     // the formula's last element key became the two-letter `key`
  kWaiting,    // an upper-case letter waits for its lower-case letter
  kTakenBack,  // Backspace took back the formula's last key, or a waiting letter
  kBeep,       // nothing changed: signal it
};

struct TypedResult {
  TypedEffect effect = TypedEffect::kBeep;
  // kPressed and kJoined: the key the keyboard reached, to show as pressed.
  const CalculatorKey* key = nullptr;
  // A fault raised inside the key's handler: the text of the fault box the
  // front end shows (see DispatchKey). Only the result keys can raise one.
  std::optional<std::string> fault;
};

class TypedInput {
 public:
  // Both must outlive this object; platform is the one calculator writes to.
  TypedInput(Calculator& calculator, const Platform& platform);

  // One typed character (a Unicode code point).
  TypedResult Type(char32_t character);

  // Takes back the last element or digit key of the formula being keyed, the
  // whole key (after typed N, a it takes back Na): the formula's fields are
  // cleared and every key of the formula but the last is pressed again,
  // which no box can interrupt. A waiting letter is taken back first. With
  // nothing to take back: kBeep.
  TypedResult Backspace();

  // A key pressed by other means than typing: a click, or Escape for the
  // clear key. kBeep when it changed nothing and opened no box (a click
  // stays silent: the caller decides).
  TypedResult Press(const CalculatorKey& key);

  // The element and digit keys of the formula being keyed, in order; those
  // the calculator refused are not here. Empty whenever the display is.
  std::span<const CalculatorKey* const> FormulaKeys() const { return formula_; }

  // Whether an upper-case letter waits for its lower-case letter.
  bool IsWaiting() const { return waiting_.has_value(); }

  // What the typing holds besides the calculator's state, as a value to
  // come back to: the formula's keys and the waiting letter.
  struct Snapshot {
    std::vector<const CalculatorKey*> formula;
    std::optional<char> waiting;
  };
  Snapshot Save() const { return {formula_, waiting_}; }
  void Restore(Snapshot snapshot) {
    formula_ = std::move(snapshot.formula);
    waiting_ = snapshot.waiting;
  }

 private:
  TypedResult TypeLowerCase(char letter);
  void TakeBackLast();

  Calculator& calculator_;
  const Platform& platform_;
  std::vector<const CalculatorKey*> formula_;
  std::optional<char> waiting_;
};

}  // namespace pesolab
