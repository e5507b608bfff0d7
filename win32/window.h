// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program's own class: the system's messages for it reach
// Handle of the object that made it. The object owns the window and
// destroys it when it goes.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace pesolab {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

  // The object behind one of the program's own windows; null for any other.
  static Window* From(HWND hwnd);

 protected:
  struct Creation {
    const wchar_t* className;
    std::wstring title;
    DWORD style;
    DWORD extendedStyle;
    HWND parent;  // the owner of a top-level window
    int id;       // a child's control ID
  };
  // Registers the class on first use and creates the window, hidden unless
  // its style says otherwise, at the system's default place: the caller
  // places it once it knows the window's dots per inch.
  void Create(const Creation& creation);
  void Destroy();

  // Every message but the first few of creation; the system's default
  // handling unless overridden.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

}  // namespace pesolab
