#include "ui/program.h"

#include <QApplication>
#include <QRect>

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(TextCatalog::FromResource()),
      mainForm_(texts_, decimalMark),
      credito_(texts_),
      atent_(texts_) {
  // Each window hides itself before it asks to move on.
  QObject::connect(&mainForm_, &TPesolabForm001::creditsRequested, &credito_, [this] {
    history_.hide();
    ShowWindow(credito_);
  });
  QObject::connect(&mainForm_, &TPesolabForm001::exitRequested, &atent_, [this] {
    history_.hide();
    ShowWindow(atent_);
  });
  QObject::connect(&credito_, &TCredito::backRequested, &mainForm_,
                   [this] { ShowWindow(mainForm_); });
  // Closing the main window ends the event loop once the running handler has returned.
  QObject::connect(&atent_, &TAtent::exitRequested, &mainForm_, [this] { mainForm_.close(); });

  QObject::connect(&mainForm_, &TPesolabForm001::historyRequested, &history_,
                   [this] { ShowHistory(); });
  QObject::connect(&mainForm_, &TPesolabForm001::resultShown, &history_,
                   [this](const ResultRow& row) { history_.Add(row); });
  // Back to the main window, whose key that held the focus holds it again.
  QObject::connect(&history_, &HistoryWindow::Left, &mainForm_, [this] {
    if (mainForm_.isVisible()) {
      ShowWindow(mainForm_);
    }
  });
}

void PesolabProgram::ShowHistory() {
  if (!historyPlaced_) {
    // Beside the main window, top edges level.
    const QRect main = mainForm_.frameGeometry();
    history_.move(main.right() + 9, main.top());
    historyPlaced_ = true;
  }
  ShowWindow(history_);
}

int PesolabProgram::Run() {
  ShowWindow(mainForm_);
  QApplication::exec();
  return 0;
}

}  // namespace pesolab
