// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's display: a box of fixed size on its own white, its text
// top-left in the layout's font. Where the text is wider than the box it
// breaks at the last blank that fits, and only the first line shows; a run
// without blanks is cut at the box's right edge. Pressing the mouse on it
// starts a drag that nothing accepts: the pointer says so until release.
// Its text is the window text, which other programs read (WM_GETTEXT).
#pragma once

#include <string>

#include "frontend/window_layouts.h"
#include "win32/accessible_names.h"
#include "win32/gdi_handles.h"
#include "win32/window.h"

namespace pesolab {

class DisplayWindow : public Window {
 public:
  DisplayWindow(HWND parent, const DisplayLayout& layout);

  std::wstring Text() const;
  // The text is also the display's spoken name, so a screen reader reads the
  // formula and each result once, when it is written.
  void SetText(const std::wstring& text);

  // From now on names is how the display tells a screen reader its name;
  // names must outlive the display.
  void UseAccessibleNames(const AccessibleNames& names);

  // A typed formula wider than the box shows its end, where the typing goes
  // on; a clicked one its start, as always. The text stays the same.
  void ShowEnd(bool showEnd);

  // The box at dpi, and the layout's font for it (owned by the window).
  void Place(UINT dpi, HFONT font);

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  const DisplayLayout& layout_;
  HFONT font_ = nullptr;
  OwnedBrush background_;
  bool dragging_ = false;
  bool showEnd_ = false;
  const AccessibleNames* names_ = nullptr;
};

}  // namespace pesolab
