// The program's three windows, created once in this order and hidden, the
// flow between them, and its run: the main window shown, the event loop until
// the main window closes.
#pragma once

#include "ui/credits_form.h"
#include "ui/main_form.h"
#include "ui/notice_form.h"
#include "ui/show_window.h"
#include "ui/text_catalog.h"

namespace pesolab {

class PesolabProgram {
 public:
  explicit PesolabProgram(char decimalMark);

  // Needs a QApplication; returns the exit code, 0.
  int Run();

  TPesolabForm001& mainForm() { return mainForm_; }
  TCredito& credito() { return credito_; }
  TAtent& atent() { return atent_; }

 private:
  TextCatalog texts_;
  TPesolabForm001 mainForm_;
  TCredito credito_;
  TAtent atent_;
};

}  // namespace pesolab
