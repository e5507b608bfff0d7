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
  // A new text is the display's spoken name again.
  void SetText(const std::wstring& text);

  // From now on names is how the display tells a screen reader its name;
  // names must outlive the display.
  void UseAccessibleNames(const AccessibleNames& names);
  // A screen reader reads name for the display until its text next changes
  // (the result while its note has the focus).
  void Announce(const std::wstring& name);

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
  const AccessibleNames* names_ = nullptr;
  bool announced_ = false;
};

}  // namespace pesolab
