// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/key_button.h"

#include "win32/fonts.h"

namespace pesolab {

// Makes and paints push buttons whose clicks and focus stay the system's work, while BS_OWNERDRAW
// leaves the painting to DrawKey. Nothing is remembered here: PointerChangeOf only reports the
// pointer's coming and going, and the caller passes the outcome back as look.hot. The pressed
// state lives in the button itself, where SetKeyDown sets it, IsKeyDown reads it and DrawKey meets
// it as ODS_SELECTED.
HWND CreateKeyButton(HWND parent, int id, const std::wstring& caption, const RECT& rect) {
  // No WM_PARENTNOTIFY: the window has no use for 74 of them at start.
  return CreateWindowExW(WS_EX_NOPARENTNOTIFY, WC_BUTTONW, caption.c_str(),
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// A request for WM_MOUSELEAVE ends once it is delivered, so each move asks again.
PointerChange PointerChangeOf(const MSG& message) {
  if (message.message == WM_MOUSEMOVE) {
    TRACKMOUSEEVENT leave{sizeof(TRACKMOUSEEVENT), TME_LEAVE, message.hwnd, 0};
    TrackMouseEvent(&leave);
    return PointerChange::kOver;
  }
  return message.message == WM_MOUSELEAVE ? PointerChange::kLeft : PointerChange::kNone;
}

// Paints from back to front: background, face, caption, focus frame.
void DrawKey(const DRAWITEMSTRUCT& item, const KeyLook& look) {
  const HDC dc = item.hDC;
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  FillRect(dc, &face, look.background);
  const HTHEME theme = look.theme;
  if (theme != nullptr) {
    // Pressed wins over hot, and hot over focused; a focused key under the pointer still gets its
    // frame below.
    const int state = pressed    ? PBS_PRESSED
                      : look.hot ? PBS_HOT
                      : focused  ? PBS_DEFAULTED
                                 : PBS_NORMAL;
    DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &face, nullptr);
  } else {
    DrawFrameControl(dc, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | DFCS_ADJUSTRECT);
  }
  RECT text = item.rcItem;
  if (pressed && theme == nullptr) {
    // The classic face sinks: the caption moves with it.
    const int shift = Scaled(1, look.dpi);
    OffsetRect(&text, shift, shift);
  }
  // Puts back the font, colour and mode found in the device context, so look.font does not stay
  // selected in it.
  const int savedDc = SaveDC(dc);
  SelectObject(dc, look.font);
  SetTextColor(dc, look.colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, look.caption.c_str(), static_cast<int>(look.caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc, savedDc);
  if (focused) {
    // Two pixels of navy inside the button's own border: well visible on the
    // face, whatever the system's focus rectangle looks like.
    constexpr int kInset = 3;
    constexpr int kFrameWidth = 2;
    RECT frame = item.rcItem;
    const int inset = Scaled(kInset, look.dpi);
    InflateRect(&frame, -inset, -inset);
    const OwnedBrush navy(CreateSolidBrush(ToColorRef(kNavy)));
    // FrameRect draws a line one pixel thick, so thickness comes from nested rings, each one pixel
    // further in.
    for (int ring = 0; ring < Scaled(kFrameWidth, look.dpi); ++ring) {
      FrameRect(dc, &frame, navy.get());
      InflateRect(&frame, -1, -1);
    }
  }
}

// The state also carries bits such as the focus, hence the mask.
bool IsKeyDown(HWND key) {
  return (SendMessageW(key, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

// Changes the look without a click: no command reaches the parent, and the key stays down until
// this is called with false.
void SetKeyDown(HWND key, bool down) {
  SendMessageW(key, BM_SETSTATE, down ? TRUE : FALSE, 0);
}

}  // namespace pesolab
