// The 72 calculator keys of the main window (element, digit, clear and the
// three result keys), by control name and caption, and how to press one.
#pragma once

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

std::span<const CalculatorKey> CalculatorKeys();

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
