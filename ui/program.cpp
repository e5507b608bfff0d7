#include "ui/program.h"

#include <QApplication>

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(TextCatalog::FromResource()),
      mainForm_(texts_, decimalMark),
      credito_(mainForm_, texts_),
      atent_(mainForm_, texts_) {
  mainForm_.ConnectWindows(credito_, atent_);
}

int PesolabProgram::Run() {
  ShowWindow(mainForm_);
  QApplication::exec();
  return 0;
}

}  // namespace pesolab
