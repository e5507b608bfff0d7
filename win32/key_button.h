// SPDX-License-Identifier: GPL-3.0-or-later
// The keys: the system's push buttons, drawn by the program so that their
// captions take the layout's font and colour over the system's button face.
// The focus frame shows whenever a key holds the focus, not only after a
// Tab: a keyboard user always sees what Enter will press.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace pesolab {

struct KeyLook {
  const std::wstring& caption;
  HFONT font;
  COLORREF colour;
  HBRUSH background;  // the window's, around the button face's corners
  HTHEME theme;       // the system's look for push buttons; null: the classic look
  bool hot;           // the pointer is over the key
  UINT dpi;
};

// Creates a key button, a tab stop, at rect on parent.
HWND CreateKeyButton(HWND parent, int id, const std::wstring& caption, const RECT& rect);

// What a mouse message taken from the queue tells of the pointer and the
// window it is for: over it (a move, which also asks for the pointer's
// leaving to be told), gone from it, or nothing.
enum class PointerChange { kNone, kOver, kLeft };
PointerChange PointerChangeOf(const MSG& message);

// Answers WM_DRAWITEM for a key.
void DrawKey(const DRAWITEMSTRUCT& item, const KeyLook& look);

// Whether the key shows pressed (a click on it in progress, or the look).
bool IsKeyDown(HWND key);
void SetKeyDown(HWND key, bool down);

}  // namespace pesolab
