// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the display, the two institution labels and the keys.
// "Créditos" and "Saída" lead on through the flow. Beside the clicks it takes
// the keyboard: a typed formula presses the same keys (without taking the
// focus), Backspace takes back the last key, Escape is "Limpar", Ctrl+C
// copies the display, Ctrl+V types the clipboard and Ctrl+H asks for the
// history, Ctrl+L the lab; the display's menu offers the copy, the history
// and the lab too.
#pragma once

#include <functional>

#include "calc/calculator.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"
#include "win32/display_window.h"
#include "win32/form_window.h"
#include "win32/pending_line.h"
#include "win32/win32_platform.h"

namespace pesolab {

class TPesolabForm001 final : public FormWindow {
 public:
  struct Events {
    std::function<void()> historyRequested;
    // The lab, with the formula the display shows.
    std::function<void(const std::wstring&)> labRequested;
    // The system says a screen reader has started.
    std::function<void()> screenReaderStarted;
    // A note over a result has opened: the row for the history, without its time.
    std::function<void(const ResultRow&)> resultShown;
  };

  TPesolabForm001(const DistributorTexts& texts, char decimalMark, Flow flow, Events events);

  bool TranslateKey(const MSG& message) override;
  void UseAccessibleNames(const AccessibleNames& names) override;

  // Copies the display's text to the clipboard; with nothing shown, a beep.
  void CopyDisplay();
  // Types the clipboard's text.
  void PasteFormula();
  void ShowHistory() { events_.historyRequested(); }
  void ShowLab() { events_.labRequested(display_.Text()); }
  void PressMgToMmol() { Press(CommandKey(KeyKind::kMgToMmol)); }
  void PressMmolToMg() { Press(CommandKey(KeyKind::kMmolToMg)); }

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void KeyClicked(std::size_t index) override;
  void PlaceOwnControls() override;

 private:
  void Press(const CalculatorKey& key);
  // Runs one key's work as the event loop does a click's: a fault shows the
  // fault box, nothing escapes.
  TypedResult Run(const std::function<TypedResult()>& work);
  // Answers a key the keyboard reached: the pending line, then a refusal's
  // box, a beep, or its key shown pressed.
  void Answer(const TypedResult& result);
  // After typing, Enter and Space are the typing's; true when taken.
  bool TypingKeyOnKey(const MSG& message);
  void ShowPressed(const CalculatorKey* key);
  bool TypeCharacter(wchar_t unit);
  void ShowDisplayMenu(LPARAM place);

  Events events_;
  DisplayWindow display_;
  PendingLine pendingLine_;
  Win32Platform platform_;
  ResultWatch watch_;
  Calculator calculator_;
  TypedInput input_;
  char16_t highSurrogate_ = 0;  // the first half of a character typed in two
  bool spaceTaken_ = false;     // a Space typed: its release is no key's either
};

}  // namespace pesolab
