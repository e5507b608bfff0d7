// SPDX-License-Identifier: GPL-3.0-or-later
// Owning handles for what the program makes of the system's drawing objects
// and icons, released when their owner goes.
#pragma once

#include <memory>
#include <type_traits>

#include "frontend/window_layouts.h"
#include "win32/windows_api.h"

namespace pesolab {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};

using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using OwnedBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;
using OwnedRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, GdiObjectDeleter>;
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

inline COLORREF ToColorRef(Rgb colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace pesolab
