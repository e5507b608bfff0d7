// The program's three windows, created once in this order and hidden, the
// flow between them, and its run: the main window shown, the event loop until
// the main window closes. The history window, ours, is created on first use;
// the results it shows are collected from the start.
#pragma once

#include <memory>

#include "frontend/result_history.h"
#include "ui/credits_form.h"
#include "ui/history_window.h"
#include "ui/lab_window.h"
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
  // Creates the history window when first asked for.
  HistoryWindow& history();
  bool historyCreated() const { return history_ != nullptr; }
  // Creates the lab window when first asked for.
  LabWindow& lab();
  // The lab, shown with formula (the display's, or a history row's).
  void ShowLab(const QString& formula);
  const ResultHistory& results() const { return results_; }

 private:
  void ShowHistory();
  void HideHistory();

  TextCatalog texts_;
  TPesolabForm001 mainForm_;
  TCredito credito_;
  TAtent atent_;
  ResultHistory results_;
  // Ours, not one of the three: it stands beside the main window only.
  std::unique_ptr<HistoryWindow> history_;
  bool historyPlaced_ = false;
  char decimalMark_;
  std::unique_ptr<LabWindow> lab_;
};

}  // namespace pesolab
