// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard's text (UTF-16) for a window of the program.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace pesolab {

void SetClipboardText(HWND owner, const std::wstring& text);

// Empty when the clipboard holds no text.
std::wstring ClipboardText(HWND owner);

}  // namespace pesolab
