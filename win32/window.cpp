// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/window.h"

#include <exception>

namespace pesolab {

Window::~Window() {
  Destroy();
}

void Window::Destroy() {
  if (hwnd_ != nullptr) {
    // The rest of this object is going: the last messages get the defaults.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    const HWND hwnd = hwnd_;
    hwnd_ = nullptr;
    DestroyWindow(hwnd);
  }
}

Window* Window::From(HWND hwnd) {
  if (hwnd == nullptr ||
      GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Window::Procedure)) {
    return nullptr;
  }
  return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void Window::Create(const Creation& creation) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, creation.className, &windowClass) == FALSE) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = creation.className;
    RegisterClassExW(&windowClass);
  }
  const bool child = (creation.style & WS_CHILD) != 0;
  CreateWindowExW(
      creation.extendedStyle, creation.className, creation.title.c_str(), creation.style,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, creation.parent,
      child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(creation.id)) : nullptr, instance, this);
}

LRESULT Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  // Nothing may unwind through the system's frames.
  try {
    return self->Handle(message, wParam, lParam);
  } catch (const std::exception&) {
    MessageBeep(MB_ICONERROR);
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace pesolab
