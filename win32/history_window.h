// SPDX-License-Identifier: GPL-3.0-or-later
// "Histórico": a window of our own beside the main window with a row for
// each result shown. It shows rows kept elsewhere (they are collected before
// the window exists) and follows them once created: the list asks for each
// cell as it draws it. Rows can be selected and copied as tab-separated
// lines; "Limpar" empties them; Enter or a double click on a row opens the
// lab with its formula; Escape closes it. Nothing is written to disk.
#pragma once

#include <functional>
#include <string>

#include "frontend/result_history.h"
#include "win32/gdi_handles.h"
#include "win32/window.h"
#include "win32/window_icons.h"

namespace pesolab {

class HistoryWindow final : public Window {
 public:
  // Shows the rows already in rows; rows must outlive the window. left runs
  // when the window is closed (Escape or its frame): the main window takes
  // over. chosen runs with a row's formula (UTF-8) when the row is
  // activated (Enter or a double click): the lab opens with it.
  HistoryWindow(ResultHistory& rows, std::function<void()> left,
                std::function<void(const std::string&)> chosen);
  ~HistoryWindow() override;

  // Adds row to rows, stamped with the time now, dropping the oldest when full.
  static void Record(ResultHistory& rows, ResultRow row);

  // Records row and shows it.
  void Add(ResultRow row);

  // Shown in front and active; a minimized window is brought back.
  void Show();
  void Hide();
  void MoveTo(POINT corner);

  // Escape closes the window, Ctrl+A selects every row, Ctrl+C copies the
  // selected rows, Tab moves between the list and "Limpar", Enter on
  // "Limpar" clicks it. True when taken.
  bool TranslateKey(const MSG& message);

  // Copies the selected rows to the clipboard, oldest first.
  void CopySelection();

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Clear();
  void Refresh();
  void ApplyDpi(UINT dpi);
  void PlaceControls();
  // Every column but the last as wide as its heading and its widest cell.
  void FitColumns();
  void ShowCell(NMLVDISPINFOW& cell);
  // The lab with the focused row's formula.
  void ChooseFocusedRow();

  ResultHistory& history_;
  const std::function<void()> left_;
  const std::function<void(const std::string&)> chosen_;
  HWND list_ = nullptr;
  HWND clear_ = nullptr;
  UINT dpi_ = 96;
  OwnedFont font_;
  WindowIcons icons_;            // the program's, as the main window has
  HTHEME clearTheme_ = nullptr;  // the system's push-button look, opened on first use
  std::wstring cellText_;        // the cell the list asked for last
};

}  // namespace pesolab
