// SPDX-License-Identifier: GPL-3.0-or-later
// The modal one-line input box: a caption, a prompt, an edit line and OK and
// Cancel, from a dialog template made in memory. Enter is OK, Escape is
// Cancel. The edit line takes at most as many characters as the calculator
// keeps, so what the user sees is what is parsed.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace pesolab {

// The edited text on OK, the default text on Cancel or a close.
std::wstring AskInBox(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                      const std::wstring& defaultText);

}  // namespace pesolab
