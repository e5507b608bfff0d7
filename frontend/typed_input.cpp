#include "frontend/typed_input.h"

#include <algorithm>

#include "numbers/short_string.h"
#include "text/ascii.h"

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

TypedResult Beep() {
  return {TypedEffect::kBeep, nullptr, std::nullopt};
}

}  // namespace

TypedInput::TypedInput(Calculator& calculator, const Platform& platform)
    : calculator_(calculator), platform_(platform) {}

TypedResult TypedInput::Press(const CalculatorKey& key) {
  waiting_.reset();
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
  return {TypedEffect::kPressed, &key, std::move(fault)};
}

TypedResult TypedInput::Type(char32_t character) {
  if (waiting_) {
    const char first = *waiting_;
    waiting_.reset();
    if (IsAsciiLower(character)) {
      const char symbol[] = {first, static_cast<char>(character)};
      const CalculatorKey* key = ElementKeyWithSymbol({symbol, 2});
      return key != nullptr ? Press(*key) : Beep();
    }
  }
  if (IsAsciiDigit(character)) {
    return Press(*DigitKey(static_cast<char>(character)));
  }
  if (IsAsciiUpper(character)) {
    const char letter = static_cast<char>(character);
    if (const CalculatorKey* key = ElementKeyWithSymbol({&letter, 1})) {
      return Press(*key);
    }
    if (StartsAnElementSymbol(letter)) {
      waiting_ = letter;
      return {TypedEffect::kWaiting, nullptr, std::nullopt};
    }
    return Beep();
  }
  if (IsAsciiLower(character)) {
    return TypeLowerCase(static_cast<char>(character));
  }
  return Beep();
}

TypedResult TypedInput::TypeLowerCase(char letter) {
  if (formula_.empty() || formula_.back()->kind != KeyKind::kElement) {
    return Beep();
  }
  const std::string_view last = formula_.back()->element->symbol;
  if (last.size() != 1) {
    return Beep();
  }
  const char symbol[] = {last.front(), letter};
  const CalculatorKey* joined = ElementKeyWithSymbol({symbol, 2});
  // The display ends with the one letter; the joined symbol adds one more.
  if (joined == nullptr || platform_.DisplayText().size() + 1 > kShortStringMax) {
    return Beep();
  }
  TakeBackLast();
  TypedResult result = Press(*joined);
  if (result.effect == TypedEffect::kPressed) {
    result.effect = TypedEffect::kJoined;
  }
  return result;
}

TypedResult TypedInput::Backspace() {
  if (waiting_) {
    waiting_.reset();
    return {TypedEffect::kTakenBack, nullptr, std::nullopt};
  }
  if (formula_.empty()) {
    return Beep();
  }
  TakeBackLast();
  return {TypedEffect::kTakenBack, nullptr, std::nullopt};
}

void TypedInput::TakeBackLast() {
  std::vector<const CalculatorKey*> kept = std::move(formula_);
  kept.pop_back();
  formula_.clear();
  calculator_.Clear();
  // Every kept key was accepted once from the same state, so each is again;
  // the first is an element key, so no digit meets an empty display.
  for (const CalculatorKey* key : kept) {
    Press(*key);
  }
}

}  // namespace pesolab
