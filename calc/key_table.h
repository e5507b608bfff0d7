// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator keys of the main window (element, digit, clear and the three
// result keys), by control name and caption, and how to press one. Every
// front end takes its key captions from here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/element_table.h"
#include "numbers/real48.h"

namespace pesolab {

class Calculator;

enum class KeyKind { kElement, kDigit, kClear, kMolarMass, kMgToMmol, kMmolToMg };

struct CalculatorKey {
  std::string_view control;  // "Button15"
  std::string_view caption;  // "Massa Molar"; every caption is ASCII
  KeyKind kind;
  const ElementKey* element = nullptr;  // kElement only
  char digit = '\0';                    // kDigit only
};

// The ten digits, "Limpar" and the three result keys.
inline constexpr std::size_t kNonElementKeyCount = 14;
inline constexpr std::size_t kCalculatorKeyCount = kElementCount + kNonElementKeyCount;

// The element keys in the element table's order, then the digits 1 to 9 and
// 0, "Limpar", "Massa Molar", "mg < >  mmol", "mmol < > mg".
std::span<const CalculatorKey> CalculatorKeys();

// The first key of a kind: for kClear and the three result kinds, their only key.
const CalculatorKey& CommandKey(KeyKind kind);

// Every look-up of a key, each null when no key matches:
// the key named control ("Button18");
const CalculatorKey* KeyWithControl(std::string_view control);
// the element key whose symbol is symbol (case-sensitive, as on the keys);
const CalculatorKey* ElementKeyWithSymbol(std::string_view symbol);
// the digit key of digit '0' to '9';
const CalculatorKey* DigitKey(char digit);
// the key a script names, by caption, where every run of blanks counts as one
// blank and blanks at either end do not count ("mg < > mmol" names
// "mg < >  mmol"), or by control name ("Button15").
const CalculatorKey* FindKeyByName(std::string_view name);
// Whether some element symbol starts with letter.
bool StartsAnElementSymbol(char letter);

// Runs the key's handler as the event loop does: a Real48 store overflow
// abandons the rest of the handler and comes back as the fault box's text,
// "Floating point overflow.". Everything the handler changed before stays.
std::optional<std::string> DispatchKey(Calculator& calculator, const CalculatorKey& key);

// Runs any step of the calculator the same way: the fault box's text, if any.
template <class Step>
std::optional<std::string> RunAsHandler(Step&& step) {
  try {
    step();
  } catch (const FloatOverflowError& error) {
    return std::string(error.what()) + ".";
  }
  return std::nullopt;
}

}  // namespace pesolab
