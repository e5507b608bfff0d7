// The program's three windows, created once in this order and hidden, the
// flow between them, and its run: the main window shown, the event loop until
// the main window closes.
#pragma once

#include "ui/credits_form.h"
#include "ui/history_window.h"
#include "ui/main_form.h"
#include "ui/notice_form.h"
#include "ui/show_window.h"
#include "ui/text_catalog.h"

namespace pesolab {

class PesolabProgram {
 public:
  explicit PesolabProgram(char decimalMark);

  // Needs a QApplication; returns the exit code, 0.
  int Run();

  TPesolabForm001& mainForm() { return mainForm_; }
  TCredito& credito() { return credito_; }
  TAtent& atent() { return atent_; }
  HistoryWindow& history() { return history_; }

 private:
  void ShowHistory();

  TextCatalog texts_;
  TPesolabForm001 mainForm_;
  TCredito credito_;
  TAtent atent_;
  // Ours, not one of the three: it stands beside the main window only.
  HistoryWindow history_;
  bool historyPlaced_ = false;
};

}  // namespace pesolab
