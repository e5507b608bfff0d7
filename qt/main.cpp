// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>

#include "numbers/system_decimal_mark.h"
#include "qt/application_setup.h"
#include "qt/program.h"
#include "qt/start_checks.h"

int main(int argc, char** argv) {
  if (const auto answered = pesolab::AnswerCommandLine({argv, std::size_t(argc)}, std::cout)) {
    return *answered;
  }
  pesolab::NoDisplayGuard guard;
  QApplication application(argc, argv);
  guard.Release();
  pesolab::WarnWhenNoFont(std::cerr);
  pesolab::ConfigureApplication(application);
  pesolab::PesolabProgram program(pesolab::SystemDecimalMark());
  return program.Run();
}
