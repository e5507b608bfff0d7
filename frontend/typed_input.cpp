// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/typed_input.h"

#include <algorithm>

#include "calc/messages.h"
#include "formula/element_symbols.h"
#include "formula/formula_message.h"
#include "frontend/formula_paste.h"
#include "numbers/short_string.h"
#include "text/ascii.h"
#include "text/latin1.h"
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

// Why a waiting capital alone is refused: no symbol, or an element no key has (Y).
FormulaErrorKind KindForCapital(char letter) {
  return IsElementSymbol(std::string_view(&letter, 1)) ? FormulaErrorKind::kElementNotOnKeys
                                                       : FormulaErrorKind::kUnknownCharacter;
}

// Brackets, hydrate dots, subscript digits and blanks: written grammar that
// no key types, so they start collecting the formula.
bool StartsCollecting(char32_t c) {
  constexpr std::u32string_view kGrammar = U"()[].*\u00B7\u2022\u22C5\u2219";
  return kGrammar.find(c) != std::u32string_view::npos || (c >= U'\u2080' && c <= U'\u2089') ||
         IsWhiteSpace(c);
}

// The mark around a refused character, and what goes before its note.
constexpr std::string_view kMarkOpen = "\u00AB";
constexpr std::string_view kMarkClose = "\u00BB";
constexpr std::string_view kBeforeNote = " \u2014 ";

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
    return Collect(Utf8Of(character));
  }
  if (waiting_) {
    return TypeAfterWaitingLetter(character);
  }
  if (StartsCollecting(character)) {
    return CollectFrom(character);
  }
  if (IsAsciiDigit(character)) {
    return TypeDigit(static_cast<char>(character));
  }
  const std::string typed = Utf8Of(character);
  if (IsAsciiUpper(character)) {
    const char letter = static_cast<char>(character);
    if (const CalculatorKey* key = ElementKeyWithSymbol(typed)) {
      const TypedResult pressed = PressKey(*key);
      return pressed.effect == TypedEffect::kBeep
                 ? Refuse(FormulaErrorKind::kTooLongForDisplay, 0, 1, typed)
                 : pressed;
    }
    if (StartsATwoLetterSymbol(letter)) {
      waiting_ = true;
      pending_ = typed;
      return Effect(TypedEffect::kWaiting);
    }
    return Refuse(KindForCapital(letter), 0, 1, typed);
  }
  if (IsAsciiLower(character)) {
    return TypeLowerCase(static_cast<char>(character));
  }
  return Refuse(FormulaErrorKind::kUnknownCharacter, 0, typed.size(), typed);
}

TypedResult TypedInput::TypeDigit(char digit) {
  // A number before any element is a coefficient, and a count starting with
  // 0 is read as no key reads it: the whole reading decides both.
  const bool startsCount = !formula_.empty() && formula_.back()->kind == KeyKind::kElement;
  if (platform_.DisplayText().empty() || (digit == '0' && startsCount)) {
    return CollectFrom(static_cast<char32_t>(digit));
  }
  const TypedResult pressed = PressKey(*DigitKey(digit));
  if (pressed.effect != TypedEffect::kBeep) {
    return pressed;
  }
  // The calculator takes no more digits: the count or the display is full.
  const bool countFull = platform_.DisplayText().size() < kShortStringMax;
  return Refuse(countFull ? FormulaErrorKind::kCountTooLong : FormulaErrorKind::kTooLongForDisplay,
                0, 1, std::string_view(&digit, 1));
}

TypedResult TypedInput::TypeAfterWaitingLetter(char32_t character) {
  const char first = pending_.front();
  if (StartsCollecting(character)) {
    return CollectFrom(character);
  }
  const std::string typed = Utf8Of(character);
  if (IsAsciiLower(character)) {
    const char letters[] = {first, static_cast<char>(character)};
    const std::string_view symbol(letters, 2);
    if (const CalculatorKey* key = ElementKeyWithSymbol(symbol)) {
      DropPending();
      const TypedResult pressed = PressKey(*key);
      if (pressed.effect != TypedEffect::kBeep) {
        return pressed;
      }
      waiting_ = true;
      pending_.assign(1, first);
      return Refuse(FormulaErrorKind::kTooLongForDisplay, 1, 2, typed);
    }
    if (IsElementSymbol(symbol)) {
      return Refuse(FormulaErrorKind::kElementNotOnKeys, 1, 2, typed);
    }
  }
  // What follows a mistake is not keyed as if the mistake were not there.
  return Refuse(KindForCapital(first), 1, 1, typed);
}

TypedResult TypedInput::TypeLowerCase(char letter) {
  const std::string_view typed(&letter, 1);
  if (formula_.empty() || formula_.back()->kind != KeyKind::kElement) {
    return Refuse(FormulaErrorKind::kUnknownCharacter, 0, 1, typed);
  }
  const std::string_view last = formula_.back()->element->symbol;
  if (last.size() != 1) {
    return Refuse(FormulaErrorKind::kUnknownCharacter, 0, 1, typed);
  }
  const char letters[] = {last.front(), letter};
  const std::string_view symbol(letters, 2);
  const CalculatorKey* joined = ElementKeyWithSymbol(symbol);
  if (joined == nullptr) {
    // "He": the symbol starts with the letter keyed; "Hx": x is refused.
    return IsElementSymbol(symbol) ? Refuse(FormulaErrorKind::kElementNotOnKeys, 1, 2, typed)
                                   : Refuse(FormulaErrorKind::kUnknownCharacter, 0, 1, typed);
  }
  // The display ends with the one letter; the joined symbol adds one more.
  if (platform_.DisplayText().size() + 1 > kShortStringMax) {
    return Refuse(FormulaErrorKind::kTooLongForDisplay, 1, 2, typed);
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
  collectedFrom_ = text.size();
  if (waiting_) {
    text += pending_;
  }
  pending_ = std::move(text);
  waiting_ = false;
  collecting_ = true;
}

TypedResult TypedInput::CollectFrom(char32_t character) {
  StartCollecting();
  return Collect(Utf8Of(character));
}

TypedResult TypedInput::Refuse(FormulaErrorKind kind, std::size_t back, std::size_t length,
                               std::string_view added) {
  StartCollecting();
  refusedAt_ = pending_.size() - back;
  refusedEnd_ = refusedAt_ + length;
  pending_ += added;
  note_ = FormulaErrorReason(pending_, {kind, refusedAt_, PositionOf(pending_, refusedAt_)});
  return Beep(note_);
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
    StartCollecting();
  }
  if (collecting_) {
    const WholeFormula whole = ReadWholeFormula(pending_, 0, FormulaSource::kTyped);
    if (!whole.refusal.empty()) {
      if (whole.refusedAt != std::string::npos) {
        refusedAt_ = whole.refusedAt;
        refusedEnd_ = whole.refusedEnd;
        note_ = whole.reason;
      }
      TypedResult refused = Beep(note_);
      refused.refusal = whole.refusal;
      return refused;
    }
    DropPending();
    if (!whole.blank) {
      KeyWhole(whole.keys, true);
    }
  }
  if (platform_.DisplayText().empty()) {
    return NothingToCompute();
  }
  return PressKey(CommandKey(KeyKind::kMolarMass));
}

TypedResult TypedInput::NothingToCompute() const {
  TypedResult refused = Beep();
  refused.refusal = Latin1ToUtf8(messages::kEnterFormulaFirst);
  return refused;
}

std::string TypedInput::PendingLine() const {
  if (refusedAt_ != kNone) {
    std::string line = pending_.substr(0, refusedAt_);
    line += kMarkOpen;
    line += pending_.substr(refusedAt_, refusedEnd_ - refusedAt_);
    line += kMarkClose;
    line += pending_.substr(refusedEnd_);
    return line + std::string(kBeforeNote) + note_;
  }
  if (collecting_) {
    if (std::optional<std::string> read = DecimalCountAsHydrate(pending_)) {
      return *std::move(read);
    }
  }
  return pending_;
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
    pending_.resize(LastCharStart(pending_));
    if (refusedAt_ != kNone && pending_.size() < refusedEnd_) {
      ClearRefusal();
    }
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
  ClearRefusal();
}

void TypedInput::ClearRefusal() {
  refusedAt_ = kNone;
  refusedEnd_ = kNone;
  note_.clear();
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
