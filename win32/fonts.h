// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts' fonts and pixels on a screen of any dots per inch: the layout
// is drawn for 96, and everything, fonts included, scales in proportion.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frontend/window_layouts.h"
#include "win32/gdi_handles.h"

namespace pesolab {

inline constexpr UINT kLayoutDpi = 96;

inline int Scaled(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kLayoutDpi));
}

// A box's edges each scaled, so that keys side by side stay as far apart.
RECT ScaledBox(const Box& box, UINT dpi);

// The system's font for messages, at dpi: the windows of our own use it.
OwnedFont MessageFont(UINT dpi);

// Makes a window's fonts, each once for its dots per inch: the face the
// layout names where it is installed as a scalable font, else its stand-in,
// else the system's nearest of the same kind (serif or not).
class FontShop {
 public:
  HFONT Font(const FontSpec& look, UINT dpi);
  // The fonts made so far go (when the dots per inch change).
  std::vector<OwnedFont> TakeFonts();

 private:
  const std::wstring& FamilyOf(FontFace face);

  struct Made {
    FontSpec look;
    UINT dpi;
    OwnedFont font;
  };
  std::vector<Made> fonts_;
  std::vector<std::pair<FontFace, std::wstring>> families_;  // looked up once a face
};

}  // namespace pesolab
