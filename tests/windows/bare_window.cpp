// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Win32 program shows: one window with one label. The Windows
// program's start-up is measured next to this one's (make windows-check).
// Built a second time with PESOLAB_PLAIN_BUTTONS=N: the same window with N
// plain push buttons and as many labels as the main window has (its two, the
// display, the line under it), nothing else of the program: what its number
// of controls alone costs.
#include <windows.h>

#ifndef PESOLAB_PLAIN_BUTTONS
#define PESOLAB_PLAIN_BUTTONS 0
#endif

namespace {

constexpr int kButtons = PESOLAB_PLAIN_BUTTONS;
constexpr int kLabels = kButtons > 0 ? 4 : 1;
constexpr int kButtonsARow = 10;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"BareWindow";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  RegisterClassW(&windowClass);
  HWND window = CreateWindowW(L"BareWindow", L"Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 28,
                              34, 594, 357, nullptr, nullptr, instance, nullptr);
  for (int i = 0; i < kLabels; ++i) {
    CreateWindowW(L"STATIC", L"Pesolab", WS_CHILD | WS_VISIBLE, 16 + 144 * i, 16, 353 / kLabels, 41,
                  window, nullptr, instance, nullptr);
  }
  for (int i = 0; i < kButtons; ++i) {
    const wchar_t caption[] = {static_cast<wchar_t>(L'A' + i % 26), 0};
    CreateWindowW(L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                  8 + (i % kButtonsARow) * 57, 64 + (i / kButtonsARow) * 32, 53, 28, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(200 + i)), instance, nullptr);
  }
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
