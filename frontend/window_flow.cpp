// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_flow.h"

namespace pesolab {

void WindowFlow::Start() {
  Show(ProgramWindow::kMain);
}

void WindowFlow::Show(ProgramWindow window) {
  if (!created_[Index(window)]) {
    host_.Create(window);
    created_[Index(window)] = true;
  }
  host_.Show(window);
  shown_[Index(window)] = true;
}

void WindowFlow::Hide(ProgramWindow window) {
  if (created_[Index(window)]) {
    host_.Hide(window);
  }
  shown_[Index(window)] = false;
}

void WindowFlow::Run(FlowAction action) {
  switch (action) {
    case FlowAction::kShowCredits:
    case FlowAction::kShowNotice:
      Hide(ProgramWindow::kHistory);
      Hide(ProgramWindow::kLab);
      Hide(ProgramWindow::kMain);
      Show(action == FlowAction::kShowCredits ? ProgramWindow::kCredits : ProgramWindow::kNotice);
      break;
    case FlowAction::kReturnToMain:
      Hide(ProgramWindow::kCredits);
      Show(ProgramWindow::kMain);
      break;
    case FlowAction::kEndProgram:
      host_.Quit();
      for (std::size_t index = 0; index < kWindows; ++index) {
        Hide(static_cast<ProgramWindow>(index));
      }
      break;
    case FlowAction::kNone:
      break;
  }
}

void WindowFlow::Closed(ProgramWindow window) {
  const FlowAction action = CloseAction(window);
  if (action == FlowAction::kNone) {
    Hide(window);
  } else {
    Run(action);
  }
}

void WindowFlow::Open(ProgramWindow window) {
  Show(window);
}

FlowAction WindowFlow::CloseAction(ProgramWindow window) {
  switch (window) {
    case ProgramWindow::kMain:
    case ProgramWindow::kNotice:
      return FlowAction::kEndProgram;
    case ProgramWindow::kCredits:
      return FlowAction::kReturnToMain;
    case ProgramWindow::kHistory:
    case ProgramWindow::kLab:
      break;
  }
  return FlowAction::kNone;
}

}  // namespace pesolab
