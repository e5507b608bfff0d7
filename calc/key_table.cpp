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

}  // namespace

std::span<const CalculatorKey> CalculatorKeys() {
  static const KeyArray kKeys = BuildKeys();
  return kKeys;
}

const CalculatorKey& CommandKey(KeyKind kind) {
  const auto keys = CalculatorKeys();
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [kind](const CalculatorKey& key) { return key.kind == kind; });
  return found != keys.end() ? *found : keys.front();  // every kind has a key
}

std::optional<std::string> DispatchKey(Calculator& calculator, const CalculatorKey& key) {
  return RunAsHandler([&] { PressKey(calculator, key); });
}

}  // namespace pesolab
