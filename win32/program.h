// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program: its windows, built, shown and hidden when the shared
// WindowFlow asks (frontend/window_flow.h), the keyboard's messages handed to
// the window they are for, accessible names once a screen reader runs, and
// the message loop until the last window has gone.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frontend/distributor_texts.h"
#include "frontend/result_history.h"
#include "frontend/window_flow.h"
#include "win32/credits_form.h"
#include "win32/history_window.h"
#include "win32/lab_window.h"
#include "win32/main_form.h"
#include "win32/notice_form.h"

namespace pesolab {

class PesolabProgram final : private WindowFlowHost {
 public:
  explicit PesolabProgram(char decimalMark);

  // Returns the exit code, 0.
  int Run();

 private:
  void Flow(FlowAction action) { flow_.Run(action); }
  void Create(ProgramWindow window) override;
  void Show(ProgramWindow window) override;
  void Hide(ProgramWindow window) override;
  void Quit() override;
  // Each creates its window when first asked for.
  TCredito& credito();
  TAtent& atent();
  static bool ScreenReaderRuns();
  // Whether the program starting this one asked for its window in a state of
  // its own (a shortcut's "Minimized").
  static bool StartAskedAnotherShow();
  void NameControls();
  // The windows that exist, the main one first.
  std::vector<FormWindow*> Forms();
  // The keyboard's messages go to the window they are for before dispatch.
  bool TranslateKey(const MSG& message);
  void ShowHistory();
  // The lab with formula (UTF-8): the display's or a history row's.
  void ShowLab(const std::string& formula);
  // Beside the main window where it fits, wholly on the screen's usable part;
  // where the user moved it, as long as it is still wholly there.
  void PlaceBesideMain(HWND window, bool& placed);
  void RecordResult(ResultRow row);

  DistributorTexts texts_;
  WindowFlow flow_{*this};
  TPesolabForm001 mainForm_;
  std::unique_ptr<TCredito> credito_;
  std::unique_ptr<TAtent> atent_;
  ResultHistory results_;
  // Ours, not one of the three: it stands beside the main window only.
  std::unique_ptr<HistoryWindow> history_;
  bool historyPlaced_ = false;
  std::unique_ptr<LabWindow> lab_;
  bool labPlaced_ = false;
  char decimalMark_;
  // Made once a screen reader runs, after the main window is painted: the
  // service brings COM, which start-up would otherwise wait for.
  std::optional<AccessibleNames> names_;
};

}  // namespace pesolab
