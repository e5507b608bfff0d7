// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, the flow between them, and its run: the main
// window shown, the event loop until the main window closes. The main window
// is created first; the credits and notice windows, which hold nothing before
// they are first shown, are created then, so start-up builds only the window
// it paints; each is created once and afterwards only shown and hidden. The
// history window, ours, is created on first use too; the results it shows are
// collected from the start.
#pragma once

#include <memory>

#include "frontend/result_history.h"
#include "qt/credits_form.h"
#include "qt/history_window.h"
#include "qt/lab_window.h"
#include "qt/main_form.h"
#include "qt/notice_form.h"
#include "qt/show_window.h"
#include "qt/text_catalog.h"

namespace pesolab {

class PesolabProgram {
 public:
  explicit PesolabProgram(char decimalMark);

  // Needs a QApplication; returns the exit code, 0.
  int Run();

  TPesolabForm001& mainForm() { return mainForm_; }
  // Each of these creates its window when first asked for.
  TCredito& credito();
  TAtent& atent();
  HistoryWindow& history();
  bool creditsCreated() const { return credito_ != nullptr; }
  bool noticeCreated() const { return atent_ != nullptr; }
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
  std::unique_ptr<TCredito> credito_;
  std::unique_ptr<TAtent> atent_;
  ResultHistory results_;
  // Ours, not one of the three: it stands beside the main window only.
  std::unique_ptr<HistoryWindow> history_;
  bool historyPlaced_ = false;
  char decimalMark_;
  std::unique_ptr<LabWindow> lab_;
};

}  // namespace pesolab
