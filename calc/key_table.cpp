// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/key_table.h"

#include <algorithm>
#include <array>

#include "calc/calculator.h"
#include "numbers/real48.h"

namespace pesolab {
namespace {

struct OtherKey {
  std::string_view control;
  std::string_view caption;
  KeyKind kind;
  char digit;
};

// These rows follow the element rows in CalculatorKeys, in this order. A surplus row does not
// compile, but a missing one would silently leave an empty key at the end.
constexpr std::array<OtherKey, kNonElementKeyCount> kOtherKeys{{
    {"Button4", "1", KeyKind::kDigit, '1'},
    {"Button5", "2", KeyKind::kDigit, '2'},
    {"Button6", "3", KeyKind::kDigit, '3'},
    {"Button7", "4", KeyKind::kDigit, '4'},
    {"Button8", "5", KeyKind::kDigit, '5'},
    {"Button9", "6", KeyKind::kDigit, '6'},
    {"Button10", "7", KeyKind::kDigit, '7'},
    {"Button11", "8", KeyKind::kDigit, '8'},
    {"Button12", "9", KeyKind::kDigit, '9'},
    {"Button13", "0", KeyKind::kDigit, '0'},
    {"Button18", "Limpar", KeyKind::kClear, '\0'},
    {"Button15", "Massa Molar", KeyKind::kMolarMass, '\0'},
    {"Button17", "mg < >  mmol", KeyKind::kMgToMmol, '\0'},
    {"Button46", "mmol < > mg", KeyKind::kMmolToMg, '\0'},
}};

using KeyArray = std::array<CalculatorKey, kCalculatorKeyCount>;

// Elements take indexes 0 to 57 and the other keys 58 to 71, which fills the array exactly. The
// loop variable must stay a reference: &element has to point into the element table, not at a copy
// that dies with the iteration.
KeyArray BuildKeys() {
  KeyArray keys{};
  const std::span<const ElementKey> elements = ElementTable();
  std::size_t next = 0;
  for (const ElementKey& element : elements) {
    keys[next++] = CalculatorKey{element.control, element.symbol, KeyKind::kElement, &element};
  }
  for (const OtherKey& other : kOtherKeys) {
    keys[next++] = CalculatorKey{other.control, other.caption, other.kind, nullptr, other.digit};
  }
  return keys;
}

void PressKey(Calculator& calculator, const CalculatorKey& key) {
  switch (key.kind) {
    case KeyKind::kElement:
      calculator.EnterElement(*key.element);
      return;
    case KeyKind::kDigit:
      calculator.EnterDigit(key.digit);
      return;
    case KeyKind::kClear:
      calculator.Clear();
      return;
    case KeyKind::kMolarMass:
      calculator.MolarMass();
      return;
    case KeyKind::kMgToMmol:
      calculator.ConvertMgToMmol();
      return;
    case KeyKind::kMmolToMg:
      calculator.ConvertMmolToMg();
      return;
  }
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Whether two texts are equal once runs of blanks are taken as one blank and
// blanks at either end are dropped.
bool SameWithBlanksFolded(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  const auto skipBlanks = [](std::string_view s, std::size_t& at) {
    bool skipped = false;
    while (at < s.size() && IsBlank(s[at])) {
      ++at;
      skipped = true;
    }
    return skipped;
  };
  skipBlanks(a, i);
  skipBlanks(b, j);
  while (i < a.size() && j < b.size()) {
    const bool blankA = skipBlanks(a, i);
    const bool blankB = skipBlanks(b, j);
    // A blank run must face a blank run of any length: "mg < >  mmol" equals "mg < > mmol", but
    // "MassaMolar" fails against "Massa Molar" at the second M.
    if (blankA != blankB) {
      return false;
    }
    // Skipping blanks may have used up either text, so this check must come before a[i] and b[j]
    // are read.
    if (i == a.size() || j == b.size()) {
      break;
    }
    if (a[i] != b[j]) {
      return false;
    }
    ++i;
    ++j;
  }
  skipBlanks(a, i);
  skipBlanks(b, j);
  return i == a.size() && j == b.size();
}

// The first key that matches, or null.
template <typename Matches>
const CalculatorKey* FirstKey(Matches matches) {
  const auto keys = CalculatorKeys();
  const auto found = std::find_if(keys.begin(), keys.end(), matches);
  return found == keys.end() ? nullptr : &*found;
}

}  // namespace

std::span<const CalculatorKey> CalculatorKeys() {
  // Built once, on the first call. Callers keep pointers to single keys, so the array must outlive
  // them all.
  static const KeyArray kKeys = BuildKeys();
  return kKeys;
}

// Several keys share kElement and kDigit; those kinds give Button1 and Button4, the first in
// order.
const CalculatorKey& CommandKey(KeyKind kind) {
  const CalculatorKey* key = FirstKey([kind](const CalculatorKey& k) { return k.kind == kind; });
  return key != nullptr ? *key : CalculatorKeys().front();  // every kind has a key
}

const CalculatorKey* KeyWithControl(std::string_view control) {
  return FirstKey([control](const CalculatorKey& key) { return key.control == control; });
}

// The kind is tested first because element is null on every other key.
const CalculatorKey* ElementKeyWithSymbol(std::string_view symbol) {
  return FirstKey([symbol](const CalculatorKey& key) {
    return key.kind == KeyKind::kElement && key.element->symbol == symbol;
  });
}

const CalculatorKey* DigitKey(char digit) {
  return FirstKey([digit](const CalculatorKey& key) {
    return key.kind == KeyKind::kDigit && key.digit == digit;
  });
}

// Blanks are folded for captions only: " Limpar " finds its key, while " Button18" finds none.
const CalculatorKey* FindKeyByName(std::string_view name) {
  return FirstKey([name](const CalculatorKey& key) {
    return key.control == name || SameWithBlanksFolded(key.caption, name);
  });
}

// Case counts: 'A' is true through "As", 'a' is false. front() requires a symbol that is not
// empty.
bool StartsAnElementSymbol(char letter) {
  return FirstKey([letter](const CalculatorKey& key) {
           return key.kind == KeyKind::kElement && key.element->symbol.front() == letter;
         }) != nullptr;
}

// Only FloatOverflowError turns into text; another exception type passes on to the caller.
std::optional<std::string> DispatchKey(Calculator& calculator, const CalculatorKey& key) {
  return RunAsHandler([&] { PressKey(calculator, key); });
}

}  // namespace pesolab
