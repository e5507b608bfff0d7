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

// The lab window. Its labels have no ID (-1).
inline constexpr wchar_t kLabClassName[] = L"TLaboratorio";
inline constexpr int kLabFormulaId = 10;  // Edit
// The form-wide choice C's ComboBox (the atomic weights: C = 0).
inline constexpr int kLabChoiceId = 20;
inline constexpr int kLabTabsId =
    11;  // SysTabControl32, a tab a part, as the lab's form lists them
// The controls of the lab's tab I are LabControlId(I, offset): its field F's
// Edit (a check box for a check) at offset 2 x F and the field's unit's
// ComboBox at 2 x F + 1, and at the offsets below the tab's others.
inline constexpr int kLabModeOffset = 80;       // ComboBox, the tab's modes
inline constexpr int kLabTableOffset = 81;      // report-view list
inline constexpr int kLabCalculateOffset = 82;  // "Calcular"
inline constexpr int kLabCopyOffset = 83;       // "Copiar a tabela"
inline constexpr int kLabResultOffset = 84;     // read-only multi-line Edit
inline constexpr int kLabHintOffset = 85;       // Static

constexpr int LabControlId(std::size_t tab, int offset) {
  return 1000 + 100 * static_cast<int>(tab) + offset;
}
constexpr int LabFieldId(std::size_t tab, std::size_t field, bool unit = false) {
  return LabControlId(tab, 2 * static_cast<int>(field) + (unit ? 1 : 0));
}

}  // namespace pesolab
