// SPDX-License-Identifier: GPL-3.0-or-later
// Any mix of typed characters, Backspace, Enter, Escape, clicks, result keys
// and pastes on the typed-input layer. After every step the formula it tracks is what the
// display shows, key for key, and clicking those keys on a fresh calculator
// gives the same display and the same formula fields: typing and taking back
// never leave a state that clicking could not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "frontend/typed_input.h"
#include "fuzz/fuzz_require.h"
#include "numbers/short_string.h"
#include "tests/support/recording_platform.h"

namespace pesolab::fuzz {
namespace {

// Steps, one byte each: these select an action, every other byte is typed
// as the character of that Latin-1 code.
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kEnter = 0x0D;
constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kClick = 0x11;        // the next byte picks the key
constexpr std::uint8_t kPaste = 0x12;        // the bytes up to the next 0x00 are pasted
constexpr std::uint8_t kCommandKeys = 0x01;  // 0x01 to 0x04: "Massa Molar" ... "Limpar"
constexpr KeyKind kCommands[] = {KeyKind::kMolarMass, KeyKind::kMgToMmol, KeyKind::kMmolToMg,
                                 KeyKind::kClear};

bool SameFormulaFields(const CalcState& a, const CalcState& b) {
  return a.AtomCount == b.AtomCount && a.TermMass == b.TermMass && a.FormulaMass == b.FormulaMass &&
         a.ElementMass == b.ElementMass && a.CountText == b.CountText;
}

void CheckFormula(const TypedInput& input, const RecordingPlatform& platform,
                  const Calculator& calculator) {
  const std::string display(platform.DisplayText());
  Require(display.size() <= kShortStringMax, "the display holds at most 255 characters");
  std::string keyed;
  for (const CalculatorKey* key : input.FormulaKeys()) {
    keyed += key->caption;
  }
  Require(keyed == display, "the display shows the formula's keys");

  RecordingPlatform clickedPlatform;
  Calculator clicked(clickedPlatform, '.');
  for (const CalculatorKey* key : input.FormulaKeys()) {
    DispatchKey(clicked, *key);
  }
  Require(clickedPlatform.DisplayText() == display, "clicking the formula's keys shows the same");
  Require(SameFormulaFields(clicked.state(), calculator.state()),
          "clicking the formula's keys leaves the same formula fields");
}

void Run(const std::uint8_t* data, std::size_t size) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  TypedInput input(calculator, platform);
  const auto keys = CalculatorKeys();
  for (std::size_t at = 0; at < size; ++at) {
    const std::uint8_t step = data[at];
    if (step == kBackspace) {
      input.Backspace();
    } else if (step == kEnter) {
      input.Enter();
    } else if (step == kEscape) {
      input.Escape();
    } else if (step >= kCommandKeys && step < kCommandKeys + std::size(kCommands)) {
      platform.QueueAnswer("250");
      input.Press(CommandKey(kCommands[step - kCommandKeys]));
      platform.ForgetAnswers();
    } else if (step == kClick && at + 1 < size) {
      input.Press(keys[data[++at] % keys.size()]);
    } else if (step == kPaste) {
      std::size_t end = at + 1;
      while (end < size && data[end] != 0) {
        ++end;
      }
      const std::string_view text(reinterpret_cast<const char*>(data + at + 1), end - at - 1);
      input.Paste(text);
      at = end;
    } else {
      input.Type(static_cast<char32_t>(step));
    }
    platform.ForgetEvents();
    CheckFormula(input, platform, calculator);
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::Run(data, size);
  return 0;
}
