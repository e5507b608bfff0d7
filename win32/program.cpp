// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/program.h"

#include "frontend/window_placement.h"
#include "win32/distributor_texts_resource.h"

namespace pesolab {

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(DistributorTextsFromResource()),
      mainForm_(texts_, decimalMark, [this](FlowAction action) { Flow(action); },
                {.historyRequested = [this] { flow_.Open(ProgramWindow::kHistory); },
                 .labRequested = {},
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

void PesolabProgram::Create(ProgramWindow window) {
  switch (window) {
    case ProgramWindow::kCredits:
      credito();
      break;
    case ProgramWindow::kNotice:
      atent();
      break;
    case ProgramWindow::kHistory:
      // Back to the main window, whose key that held the focus holds it again.
      history_ = std::make_unique<HistoryWindow>(results_, [this] {
        if (mainForm_.IsShown()) {
          mainForm_.Show();
        }
      });
      break;
    case ProgramWindow::kMain:
    case ProgramWindow::kLab:
      break;
  }
}

void PesolabProgram::Show(ProgramWindow window) {
  switch (window) {
    case ProgramWindow::kMain:
      mainForm_.Show();
      break;
    case ProgramWindow::kCredits:
      credito().Show();
      break;
    case ProgramWindow::kNotice:
      atent().Show();
      break;
    case ProgramWindow::kHistory:
      ShowHistory();
      break;
    case ProgramWindow::kLab:
      break;
  }
}

void PesolabProgram::Hide(ProgramWindow window) {
  switch (window) {
    case ProgramWindow::kMain:
      mainForm_.Hide();
      break;
    case ProgramWindow::kCredits:
      credito().Hide();
      break;
    case ProgramWindow::kNotice:
      atent().Hide();
      break;
    case ProgramWindow::kHistory:
      history_->Hide();
      break;
    case ProgramWindow::kLab:
      break;
  }
}

void PesolabProgram::Quit() {
  // The loop ends once the running handler has returned.
  PostQuitMessage(0);
}

void PesolabProgram::RecordResult(const ResultRow& row) {
  if (history_ != nullptr) {
    history_->Add(row);
  } else {
    HistoryWindow::Record(results_, row);
  }
}

namespace {

ScreenRect ToScreenRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

ScreenRect OuterFrame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return ToScreenRect(frame);
}

}  // namespace

void PesolabProgram::ShowHistory() {
  // Beside the main window where it fits, wholly on the screen's usable part;
  // where the user moved it, as long as it is still wholly there.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(mainForm_.hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
  const ScreenRect screen = ToScreenRect(monitor.rcWork);
  const ScreenRect frame = OuterFrame(history_->hwnd());
  if (!historyPlaced_ || !Contains(screen, frame)) {
    const ScreenRect placed = PlaceBeside(OuterFrame(mainForm_.hwnd()), frame, screen);
    history_->MoveTo({placed.left, placed.top});
    historyPlaced_ = true;
  }
  history_->Show();
}

bool PesolabProgram::TranslateKey(const MSG& message) {
  if (history_ != nullptr &&
      (message.hwnd == history_->hwnd() || IsChild(history_->hwnd(), message.hwnd) != FALSE)) {
    return history_->TranslateKey(message);
  }
  for (FormWindow* form : Forms()) {
    if (message.hwnd == form->hwnd() || IsChild(form->hwnd(), message.hwnd) != FALSE) {
      return form->PreTranslate(message);
    }
  }
  return false;
}

bool PesolabProgram::StartAskedAnotherShow() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const WORD show = startup.wShowWindow;
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && show != SW_SHOWNORMAL &&
         show != SW_SHOW && show != SW_SHOWDEFAULT;
}

int PesolabProgram::Run() {
  if (StartAskedAnotherShow()) {
    // The system's first ShowWindow takes the state asked for instead.
    ShowWindow(mainForm_.hwnd(), SW_SHOW);
  } else {
    mainForm_.Show();
  }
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
