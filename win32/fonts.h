// The layouts' fonts and pixels on a screen of any dots per inch: the layout
// is drawn for 96, and everything, fonts included, scales in proportion.
#pragma once

#include "frontend/window_layouts.h"
#include "win32/gdi_handles.h"

namespace pesolab {

inline constexpr UINT kLayoutDpi = 96;

inline int Scaled(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kLayoutDpi));
}

// A box's edges each scaled, so that keys side by side stay as far apart.
RECT ScaledBox(const Box& box, UINT dpi);

// The face the layout names where it is installed as a scalable font, else
// its stand-in, else the system's nearest of the same kind (serif or not).
OwnedFont MakeFont(const FontSpec& font, UINT dpi);

}  // namespace pesolab
