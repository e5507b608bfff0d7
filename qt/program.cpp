// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/program.h"

#include <QApplication>
#include <QRect>
#include <QScreen>

#include "frontend/window_placement.h"

namespace pesolab {
namespace {

ScreenRect ToScreenRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(TextCatalog::FromResource()),
      mainForm_(texts_, decimalMark),
      decimalMark_(decimalMark) {
  // Each window hides itself before it asks to move on.
  QObject::connect(&mainForm_, &TPesolabForm001::creditsRequested, &mainForm_,
                   [this] { flow_.Run(FlowAction::kShowCredits); });
  QObject::connect(&mainForm_, &TPesolabForm001::exitRequested, &mainForm_,
                   [this] { flow_.Run(FlowAction::kShowNotice); });

  QObject::connect(&mainForm_, &TPesolabForm001::historyRequested, &mainForm_,
                   [this] { flow_.Open(ProgramWindow::kHistory); });
  QObject::connect(&mainForm_, &TPesolabForm001::labRequested, &mainForm_,
                   [this] { ShowLab(mainForm_.display().text()); });
  QObject::connect(&mainForm_, &TPesolabForm001::resultShown, &mainForm_, [this](ResultRow row) {
    // One mark a row: the amount typed with "." takes the display's.
    WriteAmountWithMark(row, decimalMark_);
    if (history_ != nullptr) {
      history_->Add(std::move(row));
    } else {
      HistoryWindow::Record(results_, std::move(row));
    }
  });
}

TCredito& PesolabProgram::credito() {
  if (credito_ == nullptr) {
    credito_ = std::make_unique<TCredito>(texts_);
    QObject::connect(credito_.get(), &TCredito::flowRequested, &mainForm_,
                     [this](FlowAction action) { flow_.Run(action); });
  }
  return *credito_;
}

TAtent& PesolabProgram::atent() {
  if (atent_ == nullptr) {
    atent_ = std::make_unique<TAtent>(texts_);
    QObject::connect(atent_.get(), &TAtent::exitRequested, &mainForm_,
                     [this] { flow_.Run(FlowAction::kEndProgram); });
  }
  return *atent_;
}

HistoryWindow& PesolabProgram::history() {
  if (history_ == nullptr) {
    history_ = std::make_unique<HistoryWindow>(results_);
    // Back to the main window, whose key that held the focus holds it again.
    QObject::connect(history_.get(), &HistoryWindow::Left, &mainForm_, [this] {
      if (mainForm_.isVisible()) {
        ShowWindow(mainForm_);
      }
    });
    QObject::connect(history_.get(), &HistoryWindow::formulaChosen, &mainForm_,
                     [this](const QString& formula) { ShowLab(formula); });
  }
  return *history_;
}

LabWindow& PesolabProgram::lab() {
  if (lab_ == nullptr) {
    lab_ = std::make_unique<LabWindow>(decimalMark_, &settings_);
  }
  return *lab_;
}

void PesolabProgram::ShowLab(const QString& formula) {
  lab().Open(formula);
  flow_.Open(ProgramWindow::kLab);
}

void PesolabProgram::Create(ProgramWindow window) {
  // Each accessor builds its window when first asked for.
  WindowOf(window);
}

QWidget* PesolabProgram::WindowOf(ProgramWindow window) {
  switch (window) {
    case ProgramWindow::kMain:
      return &mainForm_;
    case ProgramWindow::kCredits:
      return &credito();
    case ProgramWindow::kNotice:
      return &atent();
    case ProgramWindow::kHistory:
      return &history();
    case ProgramWindow::kLab:
      return &lab();
  }
  return &mainForm_;
}

void PesolabProgram::Show(ProgramWindow window) {
  if (window == ProgramWindow::kHistory) {
    ShowHistory();
    return;
  }
  if (window == ProgramWindow::kLab) {
    PlaceBesideMain(lab(), labPlaced_);
  }
  ShowWindow(*WindowOf(window));
}

void PesolabProgram::Hide(ProgramWindow window) {
  WindowOf(window)->hide();
}

void PesolabProgram::Quit() {
  // Closing the main window ends the event loop once the running handler has returned.
  mainForm_.close();
}

void PesolabProgram::PlaceBesideMain(QWidget& window, bool& placed) {
  const QRect available = mainForm_.screen()->availableGeometry();
  // Before it is first shown the window has no frame yet: the main window's
  // tells how much the frame adds.
  const QSize frameAdds = mainForm_.frameGeometry().size() - mainForm_.size();
  const ScreenRect frame{window.x(), window.y(), window.width() + frameAdds.width(),
                         window.height() + frameAdds.height()};
  const ScreenRect screen = ToScreenRect(available);
  if (!placed || !Contains(screen, frame)) {
    const ScreenRect beside = PlaceBeside(ToScreenRect(mainForm_.frameGeometry()), frame, screen);
    window.move(beside.left, beside.top);
    placed = true;
  }
}

void PesolabProgram::ShowHistory() {
  HistoryWindow& window = history();
  PlaceBesideMain(window, historyPlaced_);
  // Ctrl+H and the menu bring a minimized window back, not only raise it.
  if (window.isMinimized()) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  }
  ShowWindow(window);
}

int PesolabProgram::Run() {
  flow_.Start();
  QApplication::exec();
  return 0;
}

}  // namespace pesolab
