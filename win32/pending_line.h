// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the display that shows what is typed but not keyed yet (a
// letter waiting for its small letter, a formula collected until Enter) and
// why a typed character was refused. It sits in the gap between the display
// and the first row of keys and is hidden when it has nothing to show, so
// the window looks as it always did.
#pragma once

#include <string>
#include <string_view>

#include "frontend/window_layouts.h"
#include "win32/gdi_handles.h"

namespace pesolab {

class PendingLine {
 public:
  // Under the display, in PendingLineBox.
  explicit PendingLine(HWND window);

  void Place(UINT dpi);

  // UTF-8 texts; the pending text goes first, the note shows when there is
  // no pending text. Both empty: hidden.
  void Show(std::string_view pending, std::string_view note);

  HWND hwnd() const { return hwnd_; }
  // Answers the window's WM_CTLCOLORSTATIC for the line.
  LRESULT Colours(HDC dc) const;

 private:
  void Lay();

  HWND window_;
  Box box_;
  HWND hwnd_;
  UINT dpi_ = 96;
  OwnedFont font_;
  OwnedBrush white_;
  std::wstring text_;
  bool isNote_ = false;
};

}  // namespace pesolab
