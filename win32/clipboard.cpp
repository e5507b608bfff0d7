// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/clipboard.h"

#include <cstring>

namespace pesolab {
namespace {

// Another program (a clipboard manager, a reader) may hold the clipboard a
// moment: tried a few times, a few milliseconds apart.
bool OpenClipboardSoon(HWND owner) {
  constexpr int kTries = 20;
  for (int tried = 1; OpenClipboard(owner) == FALSE; ++tried) {
    if (tried == kTries) {
      return false;
    }
    Sleep(5);
  }
  return true;
}

}  // namespace

void SetClipboardText(HWND owner, const std::wstring& text) {
  if (!OpenClipboardSoon(owner)) {
    return;
  }
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  // The clipboard takes over the memory once SetClipboardData succeeds.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboardSoon(owner)) {
    return text;
  }
  if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(memory))) {
      const std::size_t units = GlobalSize(memory) / sizeof(wchar_t);
      text.assign(locked, wcsnlen(locked, units));
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace pesolab
