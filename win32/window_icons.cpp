// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/window_icons.h"

#include <string>

#include "win32/resource_names.h"

namespace pesolab {

WindowIcons SetWindowIcons(HWND window, std::string_view dataFile, UINT dpi) {
  const std::wstring name = ResourceNameOf(dataFile);
  const auto load = [&name](int width, int height) {
    return OwnedIcon(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, width, height, 0)));
  };
  WindowIcons icons{
      load(GetSystemMetricsForDpi(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CYICON, dpi)),
      load(GetSystemMetricsForDpi(SM_CXSMICON, dpi), GetSystemMetricsForDpi(SM_CYSMICON, dpi))};
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.big.get()));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.small.get()));
  return icons;
}

}  // namespace pesolab
