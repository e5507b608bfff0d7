// SPDX-License-Identifier: GPL-3.0-or-later
// A window's icons from one of the program's icon resources (win32/
// resource_names.h), each the picture nearest the size Windows shows it at
// for the window's dpi: in its title bar and in the task bar.
#pragma once

#include <string_view>

#include "win32/gdi_handles.h"
#include "win32/windows_api.h"

namespace pesolab {

struct WindowIcons {
  OwnedIcon big;
  OwnedIcon small;
};

// Sets them on window; the window must not outlive what is returned.
WindowIcons SetWindowIcons(HWND window, std::string_view dataFile, UINT dpi);

}  // namespace pesolab
