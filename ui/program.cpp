#include "ui/program.h"

#include <QApplication>

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(TextCatalog::FromResource()),
      mainForm_(texts_, decimalMark),
      credito_(texts_),
      atent_(texts_) {
  // Each window hides itself before it asks to move on.
  QObject::connect(&mainForm_, &TPesolabForm001::creditsRequested, &credito_,
                   [this] { ShowWindow(credito_); });
  QObject::connect(&mainForm_, &TPesolabForm001::exitRequested, &atent_,
                   [this] { ShowWindow(atent_); });
  QObject::connect(&credito_, &TCredito::backRequested, &mainForm_,
                   [this] { ShowWindow(mainForm_); });
  // Closing the main window ends the event loop once the running handler has returned.
  QObject::connect(&atent_, &TAtent::exitRequested, &mainForm_, [this] { mainForm_.close(); });
}

int PesolabProgram::Run() {
  ShowWindow(mainForm_);
  QApplication::exec();
  return 0;
}

}  // namespace pesolab
