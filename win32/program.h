// The program's three windows, created once in this order and hidden, the
// flow between them, and its run: the main window shown, the message loop
// until the main window closes. The history window, ours, is created on
// first use; the results it shows are collected from the start.
#pragma once

#include <memory>

#include "frontend/distributor_texts.h"
#include "frontend/result_history.h"
#include "win32/credits_form.h"
#include "win32/history_window.h"
#include "win32/main_form.h"
#include "win32/notice_form.h"

namespace pesolab {

class PesolabProgram {
 public:
  explicit PesolabProgram(char decimalMark);

  // Returns the exit code, 0.
  int Run();

 private:
  void Flow(FlowAction action);
  // The keyboard's messages go to the window they are for before dispatch.
  bool TranslateKey(const MSG& message);
  void ShowHistory();
  void HideHistory();
  void RecordResult(const ResultRow& row);

  DistributorTexts texts_;
  TPesolabForm001 mainForm_;
  TCredito credito_;
  TAtent atent_;
  ResultHistory results_;
  // Ours, not one of the three: it stands beside the main window only.
  std::unique_ptr<HistoryWindow> history_;
};

}  // namespace pesolab
