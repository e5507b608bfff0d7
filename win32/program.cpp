// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/program.h"

#include "frontend/window_placement.h"
#include "text/latin1.h"
#include "win32/distributor_texts_resource.h"

namespace pesolab {
namespace {

ScreenRect ToScreenRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

ScreenRect OuterFrame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return ToScreenRect(frame);
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

}  // namespace

PesolabProgram::PesolabProgram(char decimalMark)
    : texts_(DistributorTextsFromResource()),
      mainForm_(texts_, decimalMark, [this](FlowAction action) { Flow(action); },
                {.historyRequested = [this] { flow_.Open(ProgramWindow::kHistory); },
                 .labRequested = [this] { ShowLab(Latin1ToUtf8(mainForm_.DisplayText())); },
                 .screenReaderStarted = [this] { NameControls(); },
                 .resultShown = [this](const ResultRow& row) { RecordResult(row); }}),
      decimalMark_(decimalMark) {}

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
  if (lab_ != nullptr) {
    lab_->UseAccessibleNames(*names_);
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
      history_ = std::make_unique<HistoryWindow>(
          results_,
          [this] {
            if (mainForm_.IsShown()) {
              mainForm_.Show();
            }
          },
          [this](const std::string& formula) { ShowLab(formula); });
      break;
    case ProgramWindow::kLab:
      if (lab_ == nullptr) {
        lab_ = std::make_unique<LabWindow>(decimalMark_, [this] {
          flow_.Closed(ProgramWindow::kLab);
          if (mainForm_.IsShown()) {
            mainForm_.Show();
          }
        });
        if (names_) {
          lab_->UseAccessibleNames(*names_);
        }
      }
      break;
    case ProgramWindow::kMain:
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
      lab_->FitScreen(WorkAreaOf(mainForm_.hwnd()));
      PlaceBesideMain(lab_->hwnd(), labPlaced_);
      lab_->Show();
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
      lab_->Hide();
      break;
  }
}

void PesolabProgram::Quit() {
  // The loop ends once the running handler has returned.
  PostQuitMessage(0);
}

void PesolabProgram::RecordResult(ResultRow row) {
  // One mark a row: the amount typed with "." takes the display's.
  WriteAmountWithMark(row, decimalMark_);
  if (history_ != nullptr) {
    history_->Add(std::move(row));
  } else {
    HistoryWindow::Record(results_, std::move(row));
  }
}

void PesolabProgram::PlaceBesideMain(HWND window, bool& placed) {
  const ScreenRect screen = ToScreenRect(WorkAreaOf(mainForm_.hwnd()));
  const ScreenRect frame = OuterFrame(window);
  if (!placed || !Contains(screen, frame)) {
    const ScreenRect beside = PlaceBeside(OuterFrame(mainForm_.hwnd()), frame, screen);
    SetWindowPos(window, nullptr, beside.left, beside.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed = true;
  }
}

void PesolabProgram::ShowHistory() {
  PlaceBesideMain(history_->hwnd(), historyPlaced_);
  history_->Show();
}

void PesolabProgram::ShowLab(const std::string& formula) {
  Create(ProgramWindow::kLab);
  lab_->Open(formula);
  flow_.Open(ProgramWindow::kLab);
}

bool PesolabProgram::TranslateKey(const MSG& message) {
  if (history_ != nullptr &&
      (message.hwnd == history_->hwnd() || IsChild(history_->hwnd(), message.hwnd) != FALSE)) {
    return history_->TranslateKey(message);
  }
  if (lab_ != nullptr &&
      (message.hwnd == lab_->hwnd() || IsChild(lab_->hwnd(), message.hwnd) != FALSE)) {
    return lab_->TranslateKey(message);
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
