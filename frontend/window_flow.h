// SPDX-License-Identifier: GPL-3.0-or-later
// The flow between the program's windows, once for every face, driven by
// the layouts' FlowAction: the main window first; "Créditos" and "Saída"
// hide it (and the windows of ours beside it) for the credits or the notice
// window, each built when first shown and afterwards only shown and hidden;
// "OK" goes back to the main window, "Ciente" ends the run. A window closed
// through its frame does what CloseAction says. A face builds, shows and
// hides its windows when the flow asks, through its WindowFlowHost.
#pragma once

#include <array>
#include <cstddef>

#include "frontend/window_layouts.h"

namespace pesolab {

enum class ProgramWindow {
  kMain,
  kCredits,
  kNotice,
  kHistory,  // ours, beside the main window
  kLab,      // ours, beside the main window
};

class WindowFlowHost {
 public:
  // Builds the window; asked once, before it is first shown.
  virtual void Create(ProgramWindow window) = 0;
  virtual void Show(ProgramWindow window) = 0;
  virtual void Hide(ProgramWindow window) = 0;
  // Ends the run once the running handler has returned.
  virtual void Quit() = 0;

 protected:
  ~WindowFlowHost() = default;
};

class WindowFlow {
 public:
  explicit WindowFlow(WindowFlowHost& host) : host_(host) {}

  // The main window, built by the face beforehand, shown.
  void Start();
  // A key's move (kNone: nothing).
  void Run(FlowAction action);
  // The window closed through its frame: its CloseAction.
  void Closed(ProgramWindow window);
  // One of ours beside the main window: built on first use, shown.
  void Open(ProgramWindow window);

  // What closing a window through its frame does: the main window and the
  // notice end the run, the credits go back as "OK" does, ours only hide.
  static FlowAction CloseAction(ProgramWindow window);

  bool Created(ProgramWindow window) const { return created_[Index(window)]; }
  bool Shown(ProgramWindow window) const { return shown_[Index(window)]; }

 private:
  static constexpr std::size_t kWindows = 5;
  static std::size_t Index(ProgramWindow window) { return static_cast<std::size_t>(window); }
  void Show(ProgramWindow window);
  void Hide(ProgramWindow window);

  WindowFlowHost& host_;
  std::array<bool, kWindows> created_{true, false, false, false, false};
  std::array<bool, kWindows> shown_{};
};

}  // namespace pesolab
