#include "win32/program.h"

#include "win32/distributor_texts_resource.h"

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(DistributorTextsFromResource()),
      mainForm_(texts_, decimalMark, [this](FlowAction action) { Flow(action); },
                {.historyRequested = [] {},
                 .resultShown = [this](const ResultRow& row) { results_.Add(row); }}),
      credito_(texts_, [this](FlowAction action) { Flow(action); }),
      atent_(texts_, [this](FlowAction action) { Flow(action); }) {}

void PesolabProgram::Flow(FlowAction action) {
  switch (action) {
    case FlowAction::kShowCredits:
      mainForm_.Hide();
      credito_.Show();
      break;
    case FlowAction::kShowNotice:
      mainForm_.Hide();
      atent_.Show();
      break;
    case FlowAction::kReturnToMain:
      credito_.Hide();
      mainForm_.Show();
      break;
    case FlowAction::kEndProgram:
      // The loop ends once the running handler has returned.
      PostQuitMessage(0);
      mainForm_.Hide();
      atent_.Hide();
      break;
    case FlowAction::kNone:
      break;
  }
}

bool PesolabProgram::TranslateKey(const MSG& message) {
  for (FormWindow* form : {static_cast<FormWindow*>(&mainForm_), static_cast<FormWindow*>(&credito_),
                           static_cast<FormWindow*>(&atent_)}) {
    if (message.hwnd == form->hwnd() || IsChild(form->hwnd(), message.hwnd) != FALSE) {
      return form->TranslateKey(message);
    }
  }
  return false;
}

int PesolabProgram::Run() {
  mainForm_.Show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!TranslateKey(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}

}  // namespace pesolab
