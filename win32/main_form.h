// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the display, the two institution labels and the keys,
// drawn with Win32 around the toolkit-free MainWindowController, which gets
// the clicks, the keyboard and the display's menu and says what to draw.
// "Créditos" and "Saída" lead on through the flow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/main_window.h"
#include "frontend/result_history.h"
#include "win32/display_window.h"
#include "win32/form_window.h"
#include "win32/pending_line.h"
#include "win32/win32_platform.h"

namespace pesolab {

class TPesolabForm001 final : public FormWindow, private MainWindowHost {
 public:
  struct Events {
    std::function<void()> historyRequested;
    // Ctrl+L, the display's menu: "Laboratório".
    std::function<void()> labRequested;
    // The system says a screen reader has started.
    std::function<void()> screenReaderStarted;
    // A note over a result has opened: the row for the history, without its time.
    std::function<void(const ResultRow&)> resultShown;
  };

  TPesolabForm001(const DistributorTexts& texts, char decimalMark, Flow flow, Events events);

  bool TranslateKey(const MSG& message) override;
  void UseAccessibleNames(const AccessibleNames& names) override;
  // The display's text, Latin-1.
  std::string_view DisplayText() const { return controller_.DisplayText(); }

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void KeyClicked(std::size_t index) override;
  void PlaceOwnControls() override;

 private:
  bool TypeCharacter(wchar_t unit);
  void ShowDisplayMenu(LPARAM place);

  // The windows beside this one are the program's (Events), the flow's
  // moves FormWindow's.
  bool Has(MainAction action) const override;
  void Open(MainAction action) override;
  void RunFlow(FlowAction action) override;
  void ResultShown(const ResultRow& row) override;
  // The system clipboard, UTF-16 on the system's side.
  std::optional<std::string> ReadClipboard() override;
  void WriteClipboard(std::string_view utf8) override;
  // MessageBeep and message boxes; the key's own pressed look; the static
  // line under the display.
  void Beep() override;
  void ShowFault(std::string_view text) override;
  void ShowRefusal(std::string_view text) override;
  void ShowKeyPressed(const CalculatorKey& key, int milliseconds) override;
  void ShowPendingLine(std::string_view pending, std::string_view note, bool typing) override;

  Events events_;
  DisplayWindow display_;
  PendingLine pendingLine_;
  Win32Platform platform_;
  MainWindowController controller_;
  char16_t highSurrogate_ = 0;  // the first half of a character typed in two
};

}  // namespace pesolab
