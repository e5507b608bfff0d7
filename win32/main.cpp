// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/system_decimal_mark.h"
#include "win32/program.h"
#include "win32/usage_answer.h"
#include "win32/windows_api.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  if (const std::optional<int> answered = pesolab::AnswerUsage()) {
    return *answered;
  }
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                        ICC_WIN95_CLASSES |
                                                                        ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  pesolab::PesolabProgram program(pesolab::SystemDecimalMark());
  return program.Run();
}
