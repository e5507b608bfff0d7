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
  QObject::connect(&mainForm_, &TPesolabForm001::creditsRequested, &mainForm_, [this] {
    HideHistory();
    ShowWindow(credito());
  });
  QObject::connect(&mainForm_, &TPesolabForm001::exitRequested, &mainForm_, [this] {
    HideHistory();
    ShowWindow(atent());
  });

  QObject::connect(&mainForm_, &TPesolabForm001::historyRequested, &mainForm_,
                   [this] { ShowHistory(); });
  QObject::connect(&mainForm_, &TPesolabForm001::labRequested, &mainForm_,
                   [this] { ShowLab(mainForm_.display().text()); });
  QObject::connect(&mainForm_, &TPesolabForm001::resultShown, &mainForm_,
                   [this](const ResultRow& row) {
                     if (history_ != nullptr) {
                       history_->Add(row);
                     } else {
                       HistoryWindow::Record(results_, row);
                     }
                   });
}

TCredito& PesolabProgram::credito() {
  if (credito_ == nullptr) {
    credito_ = std::make_unique<TCredito>(texts_);
    QObject::connect(credito_.get(), &TCredito::backRequested, &mainForm_,
                     [this] { ShowWindow(mainForm_); });
  }
  return *credito_;
}

TAtent& PesolabProgram::atent() {
  if (atent_ == nullptr) {
    atent_ = std::make_unique<TAtent>(texts_);
    // Closing the main window ends the event loop once the running handler has returned.
    QObject::connect(atent_.get(), &TAtent::exitRequested, &mainForm_,
                     [this] { mainForm_.close(); });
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
    lab_ = std::make_unique<LabWindow>(decimalMark_);
  }
  return *lab_;
}

void PesolabProgram::ShowLab(const QString& formula) {
  LabWindow& window = lab();
  window.Open(formula);
  ShowWindow(window);
}

void PesolabProgram::ShowHistory() {
  HistoryWindow& window = history();
  const QRect available = mainForm_.screen()->availableGeometry();
  // Before it is first shown the window has no frame yet: the main window's
  // tells how much the frame adds.
  const QSize frameAdds = mainForm_.frameGeometry().size() - mainForm_.size();
  const ScreenRect frame{window.x(), window.y(), window.width() + frameAdds.width(),
                         window.height() + frameAdds.height()};
  const ScreenRect screen = ToScreenRect(available);
  if (!historyPlaced_ || !Contains(screen, frame)) {
    const ScreenRect placed = PlaceBeside(ToScreenRect(mainForm_.frameGeometry()), frame, screen);
    window.move(placed.left, placed.top);
    historyPlaced_ = true;
  }
  // Ctrl+H and the menu bring a minimized window back, not only raise it.
  if (window.isMinimized()) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  }
  ShowWindow(window);
}

void PesolabProgram::HideHistory() {
  if (history_ != nullptr) {
    history_->hide();
  }
  if (lab_ != nullptr) {
    lab_->hide();
  }
}

int PesolabProgram::Run() {
  ShowWindow(mainForm_);
  QApplication::exec();
  return 0;
}

}  // namespace pesolab
