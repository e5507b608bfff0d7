#include <QApplication>

#include "numbers/system_decimal_mark.h"
#include "ui/application_setup.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pesolab::ConfigureApplication(application);
  pesolab::PesolabProgram program(pesolab::SystemDecimalMark());
  return program.Run();
}
