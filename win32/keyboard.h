// SPDX-License-Identifier: GPL-3.0-or-later
// The modifier keys held when the keyboard message being handled was made
// (the message queue keeps the keyboard's state in step with its messages).
#pragma once

#include "win32/windows_api.h"

namespace pesolab {

struct Modifiers {
  bool control;
  bool alt;
  bool shift;
};

inline Modifiers HeldModifiers() {
  return {GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0, GetKeyState(VK_SHIFT) < 0};
}

}  // namespace pesolab
