// The main window's display: a box of fixed size on its own white, its text
// top-left in the layout's font. Where the text is wider than the box it
// breaks at the last blank that fits, and only the first line shows; a run
// without blanks is cut at the box's right edge. Pressing the mouse on it
// starts a drag that nothing accepts: the pointer says so until release.
// Its text is the window text, which other programs read (WM_GETTEXT).
#pragma once

#include <string>

#include "frontend/window_layouts.h"
#include "win32/gdi_handles.h"
#include "win32/window.h"

namespace pesolab {

class DisplayWindow : public Window {
 public:
  DisplayWindow(HWND parent, const DisplayLayout& layout);

  std::wstring Text() const;
  void SetText(const std::wstring& text);

  // The box and the font at dpi.
  void Place(UINT dpi);

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  const DisplayLayout& layout_;
  OwnedFont font_;
  OwnedBrush background_;
  bool dragging_ = false;
};

}  // namespace pesolab
