// SPDX-License-Identifier: GPL-3.0-or-later
// The shared keyboard map (frontend/main_window_keys.h) as the page asks it:
// a key as the browser names it (KeyboardEvent.key: "Enter", " ", "c") and
// the modifiers held, to the name of the main window's action.
#pragma once

#include <string_view>

#include "frontend/main_window_keys.h"

namespace pesolab {

// "none", "endTyping", "enter", "typeSpace", "backspace", "escape", "copy",
// "paste", "mgToMmol", "mmolToMg", "history", "lab".
std::string_view PageActionName(MainAction action);

// Meta (the Mac's Command) counts as Ctrl, as the browser's own shortcuts take it.
std::string_view PageKeyAction(std::string_view key, bool control, bool alt, bool shift,
                               bool typing);

}  // namespace pesolab
