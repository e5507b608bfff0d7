// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt program: its windows as QWidgets, built, shown and hidden when the
// shared WindowFlow asks (frontend/window_flow.h), and its run, Qt's event
// loop until the main window closes. The results the history shows are
// collected from the start.
#pragma once

#include <memory>

#include "frontend/result_history.h"
#include "frontend/window_flow.h"
#include "qt/credits_form.h"
#include "qt/history_window.h"
#include "qt/lab_window.h"
#include "qt/main_form.h"
#include "qt/notice_form.h"
#include "qt/show_window.h"
#include "qt/text_catalog.h"

namespace pesolab {

class PesolabProgram final : private WindowFlowHost {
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
  void Create(ProgramWindow window) override;
  void Show(ProgramWindow window) override;
  void Hide(ProgramWindow window) override;
  void Quit() override;
  QWidget* WindowOf(ProgramWindow window);
  void ShowHistory();
  // Where a window of ours first shows, and again when it left the screen:
  // beside the main window, wholly on the screen.
  void PlaceBesideMain(QWidget& window, bool& placed);

  TextCatalog texts_;
  WindowFlow flow_{*this};
  TPesolabForm001 mainForm_;
  std::unique_ptr<TCredito> credito_;
  std::unique_ptr<TAtent> atent_;
  ResultHistory results_;
  // Ours, not one of the three: it stands beside the main window only.
  std::unique_ptr<HistoryWindow> history_;
  bool historyPlaced_ = false;
  char decimalMark_;
  // What the program keeps from run to run: the lab's choices.
  QSettings settings_{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pesolab"),
                      QStringLiteral("pesolab")};
  std::unique_ptr<LabWindow> lab_;
  bool labPlaced_ = false;
};

}  // namespace pesolab
