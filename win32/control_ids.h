// SPDX-License-Identifier: GPL-3.0-or-later
// The names by which other programs (the test driver, a screen reader's
// scripts) find the program's windows and controls. Kept stable: see
// win32/README.md.
#pragma once

#include <cstddef>
#include <string>

#include "frontend/window_layouts.h"
#include "win32/wide_text.h"

namespace pesolab {

// A layout window's class is its object name after a "T": "TPesolabForm001",
// "TCredito", "TAtent". Its title is the layout's caption.
inline std::wstring WindowClassName(const WindowLayout& layout) {
  return L"T" + WideFromLatin1(layout.control);
}

// Children of a layout window, by control ID.
inline constexpr int kDisplayId = 10;      // the main window's display
inline constexpr int kPendingLineId = 11;  // the main window's line under it (Static)
inline constexpr int kFirstLabelId = 100;  // + the label's index in WindowLayout::labels
inline constexpr int kFirstKeyId = 200;    // + the key's index in WindowLayout::keys

constexpr int KeyId(std::size_t index) {
  return kFirstKeyId + static_cast<int>(index);
}

// The input box: a standard dialog (class "#32770") titled with the box's caption.
inline constexpr int kInputPromptId = 10;
inline constexpr int kInputEditId = 11;  // OK and Cancel are IDOK and IDCANCEL

// The history window.
inline constexpr wchar_t kHistoryClassName[] = L"THistorico";
inline constexpr int kHistoryListId = 10;   // a report-view list, one row per result
inline constexpr int kHistoryClearId = 11;  // "Limpar"

}  // namespace pesolab
