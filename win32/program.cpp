// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/program.h"

#include "win32/distributor_texts_resource.h"
#include "win32/fonts.h"

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(DistributorTextsFromResource()),
      mainForm_(texts_, decimalMark, [this](FlowAction action) { Flow(action); },
                {.historyRequested = [this] { ShowHistory(); },
                 .screenReaderStarted = [this] { NameControls(); },
                 .resultShown = [this](const ResultRow& row) { RecordResult(row); }}) {}

TCredito& PesolabProgram::credito() {
  if (credito_ == nullptr) {
    credito_ = std::make_unique<TCredito>(texts_, [this](FlowAction action) { Flow(action); });
    if (names_) {
      credito_->UseAccessibleNames(*names_);
    }
  }
  return *credito_;
}

TAtent& PesolabProgram::atent() {
  if (atent_ == nullptr) {
    atent_ = std::make_unique<TAtent>(texts_, [this](FlowAction action) { Flow(action); });
    if (names_) {
      atent_->UseAccessibleNames(*names_);
    }
  }
  return *atent_;
}

bool PesolabProgram::ScreenReaderRuns() {
  BOOL runs = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &runs, 0) != FALSE && runs != FALSE;
}

void PesolabProgram::NameControls() {
  if (names_) {
    return;
  }
  names_.emplace();
  for (FormWindow* form : Forms()) {
    form->UseAccessibleNames(*names_);
  }
}

std::vector<FormWindow*> PesolabProgram::Forms() {
  std::vector<FormWindow*> forms{&mainForm_};
  for (FormWindow* form :
       {static_cast<FormWindow*>(credito_.get()), static_cast<FormWindow*>(atent_.get())}) {
    if (form != nullptr) {
      forms.push_back(form);
    }
  }
  return forms;
}

void PesolabProgram::Flow(FlowAction action) {
  switch (action) {
    case FlowAction::kShowCredits:
      HideHistory();
      mainForm_.Hide();
      credito().Show();
      break;
    case FlowAction::kShowNotice:
      HideHistory();
      mainForm_.Hide();
      atent().Show();
      break;
    case FlowAction::kReturnToMain:
      credito().Hide();
      mainForm_.Show();
      break;
    case FlowAction::kEndProgram:
      // The loop ends once the running handler has returned.
      PostQuitMessage(0);
      for (FormWindow* form : Forms()) {
        form->Hide();
      }
      break;
    case FlowAction::kNone:
      break;
  }
}

void PesolabProgram::RecordResult(const ResultRow& row) {
  if (history_ != nullptr) {
    history_->Add(row);
  } else {
    HistoryWindow::Record(results_, row);
  }
}

void PesolabProgram::ShowHistory() {
  if (history_ != nullptr) {
    history_->Show();
    return;
  }
  // Back to the main window, whose key that held the focus holds it again.
  history_ = std::make_unique<HistoryWindow>(results_, [this] {
    if (mainForm_.IsShown()) {
      mainForm_.Show();
    }
  });
  // Beside the main window, top edges level.
  RECT main{};
  GetWindowRect(mainForm_.hwnd(), &main);
  history_->ShowAt({main.right + Scaled(8, mainForm_.dpi()), main.top});
}

void PesolabProgram::HideHistory() {
  if (history_ != nullptr) {
    history_->Hide();
  }
}

bool PesolabProgram::TranslateKey(const MSG& message) {
  if (history_ != nullptr &&
      (message.hwnd == history_->hwnd() || IsChild(history_->hwnd(), message.hwnd) != FALSE)) {
    return history_->TranslateKey(message);
  }
  for (FormWindow* form : Forms()) {
    if (message.hwnd == form->hwnd() || IsChild(form->hwnd(), message.hwnd) != FALSE) {
      return form->TranslateKey(message);
    }
  }
  return false;
}

int PesolabProgram::Run() {
  mainForm_.Show();
  UpdateWindow(mainForm_.hwnd());
  if (ScreenReaderRuns()) {
    NameControls();
  }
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
