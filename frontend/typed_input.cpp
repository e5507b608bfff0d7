// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/typed_input.h"

#include <algorithm>

#include "formula/element_symbols.h"
#include "formula/formula_message.h"
#include "frontend/formula_paste.h"
#include "numbers/short_string.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

bool IsFormulaKey(const CalculatorKey& key) {
  return key.kind == KeyKind::kElement || key.kind == KeyKind::kDigit;
}

// Keys that always say something in a box, and a digit with nothing keyed,
// which the calculator answers with its box.
bool AnswersWithBox(const CalculatorKey& key, const std::string& displayBefore) {
  switch (key.kind) {
    case KeyKind::kMolarMass:
    case KeyKind::kMgToMmol:
    case KeyKind::kMmolToMg:
      return true;
    case KeyKind::kDigit:
      return displayBefore.empty();
    case KeyKind::kElement:
    case KeyKind::kClear:
      return false;
  }
  return false;
}

TypedResult Beep(std::string note = {}) {
  TypedResult result;
  result.note = std::move(note);
  return result;
}

TypedResult Effect(TypedEffect effect) {
  TypedResult result;
  result.effect = effect;
  return result;
}

std::string Utf8Of(char32_t character) {
  std::string text;
  AppendUtf8(text, character);
  return text;
}

// Why a typed character keys nothing.
std::string NoteFor(char32_t character) {
  return UnknownCharacterReason(Utf8Of(character));
}

// Why a waiting capital was dropped: no symbol, or an element no key has (Y).
std::string NoteForCapital(char letter) {
  const std::string_view symbol(&letter, 1);
  return IsElementSymbol(symbol) ? NotOnKeysReason(symbol) : NoteFor(static_cast<char32_t>(letter));
}

// Brackets, hydrate dots and subscript digits: written grammar that no key
// types, so they start collecting the formula.
bool StartsCollecting(char32_t c) {
  constexpr std::u32string_view kGrammar = U"()[].*\u00B7\u2022\u22C5\u2219";
  return kGrammar.find(c) != std::u32string_view::npos || (c >= U'\u2080' && c <= U'\u2089');
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

TypedInput::TypedInput(Calculator& calculator, const Platform& platform)
    : calculator_(calculator), platform_(platform) {}

TypedResult TypedInput::Press(const CalculatorKey& key) {
  typing_ = false;
  DropPending();
  return PressKey(key);
}

TypedResult TypedInput::PressKey(const CalculatorKey& key) {
  const std::string displayBefore(platform_.DisplayText());
  const CalcState stateBefore = calculator_.state();
  std::optional<std::string> fault = DispatchKey(calculator_, key);
  const std::string_view displayAfter = platform_.DisplayText();
  const bool changed = displayAfter != displayBefore || calculator_.state() != stateBefore;

  if (displayAfter.empty()) {
    formula_.clear();
  } else if (changed && IsFormulaKey(key)) {
    formula_.push_back(&key);
  }
  if (!changed && !fault && !AnswersWithBox(key, displayBefore)) {
    return Beep();
  }
  TypedResult result = Effect(TypedEffect::kPressed);
  result.key = &key;
  result.fault = std::move(fault);
  return result;
}

TypedResult TypedInput::Type(char32_t character) {
  typing_ = true;
  if (collecting_) {
    return IsControl(character) ? Beep() : Collect(Utf8Of(character));
  }
  if (waiting_) {
    return TypeAfterWaitingLetter(character);
  }
  if (StartsCollecting(character)) {
    StartCollecting();
    return Collect(Utf8Of(character));
  }
  if (IsAsciiDigit(character)) {
    return PressKey(*DigitKey(static_cast<char>(character)));
  }
  if (IsAsciiUpper(character)) {
    const char letter = static_cast<char>(character);
    const std::string_view symbol(&letter, 1);
    if (const CalculatorKey* key = ElementKeyWithSymbol(symbol)) {
      return PressKey(*key);
    }
    if (StartsATwoLetterSymbol(letter)) {
      waiting_ = true;
      pending_.assign(1, letter);
      return Effect(TypedEffect::kWaiting);
    }
    return Beep(NoteForCapital(letter));
  }
  if (IsAsciiLower(character)) {
    return TypeLowerCase(static_cast<char>(character));
  }
  return Beep(NoteFor(character));
}

TypedResult TypedInput::TypeAfterWaitingLetter(char32_t character) {
  const char first = pending_.front();
  DropPending();
  if (IsAsciiLower(character)) {
    const char letters[] = {first, static_cast<char>(character)};
    const std::string_view symbol(letters, 2);
    if (const CalculatorKey* key = ElementKeyWithSymbol(symbol)) {
      return PressKey(*key);
    }
    if (IsElementSymbol(symbol)) {
      return Beep(NotOnKeysReason(symbol));
    }
  }
  // The letter is dropped and the character not typed: what follows a
  // mistake is not keyed as if the mistake were not there.
  return Beep(NoteForCapital(first));
}

TypedResult TypedInput::TypeLowerCase(char letter) {
  if (formula_.empty() || formula_.back()->kind != KeyKind::kElement) {
    return Beep(NoteFor(static_cast<char32_t>(letter)));
  }
  const std::string_view last = formula_.back()->element->symbol;
  if (last.size() != 1) {
    return Beep(NoteFor(static_cast<char32_t>(letter)));
  }
  const char letters[] = {last.front(), letter};
  const std::string_view symbol(letters, 2);
  const CalculatorKey* joined = ElementKeyWithSymbol(symbol);
  if (joined == nullptr) {
    return Beep(IsElementSymbol(symbol) ? NotOnKeysReason(symbol)
                                        : NoteFor(static_cast<char32_t>(letter)));
  }
  // The display ends with the one letter; the joined symbol adds one more.
  if (platform_.DisplayText().size() + 1 > kShortStringMax) {
    return Beep();
  }
  TakeBackLast();
  TypedResult result = PressKey(*joined);
  if (result.effect == TypedEffect::kPressed) {
    result.effect = TypedEffect::kJoined;
  }
  return result;
}

void TypedInput::StartCollecting() {
  std::string text;
  for (const CalculatorKey* key : formula_) {
    text += key->caption;
  }
  if (waiting_) {
    text += pending_;
  }
  pending_ = std::move(text);
  waiting_ = false;
  collecting_ = true;
  collectedFrom_ = pending_.size();
}

TypedResult TypedInput::Collect(std::string_view utf8) {
  if (pending_.size() + utf8.size() > kMaxPasteBytes) {
    return Beep(PasteTooLargeMessage());
  }
  pending_ += utf8;
  return Effect(TypedEffect::kCollecting);
}

TypedResult TypedInput::Enter() {
  typing_ = true;
  if (waiting_) {
    const char letter = pending_.front();
    DropPending();
    return Beep(NoteForCapital(letter));
  }
  if (!collecting_) {
    return PressKey(CommandKey(KeyKind::kMolarMass));
  }
  const WholeFormula whole = ReadWholeFormula(pending_, 0, FormulaSource::kTyped);
  if (!whole.refusal.empty()) {
    TypedResult refused = Beep();
    refused.refusal = whole.refusal;
    return refused;
  }
  DropPending();
  return KeyWhole(whole.keys, true);
}

TypedResult TypedInput::Escape() {
  typing_ = true;
  if (waiting_ || collecting_) {
    DropPending();
    return Effect(TypedEffect::kTakenBack);
  }
  return PressKey(CommandKey(KeyKind::kClear));
}

TypedResult TypedInput::Paste(std::string_view utf8Text) {
  typing_ = true;
  if (utf8Text.size() > kMaxPasteBytes) {
    TypedResult refused = Beep();
    refused.refusal = PasteTooLargeMessage();
    return refused;
  }
  if (waiting_ || collecting_) {
    if (!collecting_) {
      StartCollecting();
    }
    return Collect(utf8Text);
  }
  const WholeFormula whole =
      ReadWholeFormula(utf8Text, platform_.DisplayText().size(), FormulaSource::kPaste);
  if (whole.blank || !whole.refusal.empty()) {
    TypedResult refused = Beep();
    refused.refusal = whole.refusal;
    return refused;
  }
  return KeyWhole(whole.keys, false);
}

TypedResult TypedInput::KeyWhole(const std::vector<const CalculatorKey*>& keys, bool replace) {
  if (replace) {
    formula_.clear();
    calculator_.Clear();
  }
  // The reading made sure that each key is taken: it fits the display, and
  // the first is an element key.
  TypedResult result = Effect(TypedEffect::kPressed);
  for (const CalculatorKey* key : keys) {
    if (PressKey(*key).effect != TypedEffect::kBeep) {
      result.key = key;
    }
  }
  return result;
}

TypedResult TypedInput::Backspace() {
  typing_ = true;
  if (collecting_) {
    std::size_t last = pending_.size() - 1;
    while (last > collectedFrom_ && (static_cast<unsigned char>(pending_[last]) & 0xC0) == 0x80) {
      --last;
    }
    pending_.resize(last);
    if (pending_.size() <= collectedFrom_) {
      DropPending();
    }
    return Effect(TypedEffect::kTakenBack);
  }
  if (waiting_) {
    DropPending();
    return Effect(TypedEffect::kTakenBack);
  }
  if (formula_.empty()) {
    return Beep();
  }
  TakeBackLast();
  return Effect(TypedEffect::kTakenBack);
}

void TypedInput::DropPending() {
  pending_.clear();
  waiting_ = false;
  collecting_ = false;
  collectedFrom_ = 0;
}

void TypedInput::TakeBackLast() {
  std::vector<const CalculatorKey*> kept = std::move(formula_);
  kept.pop_back();
  formula_.clear();
  calculator_.Clear();
  // Every kept key was accepted once from the same state, so each is again;
  // the first is an element key, so no digit meets an empty display.
  for (const CalculatorKey* key : kept) {
    PressKey(*key);
  }
}

}  // namespace pesolab
