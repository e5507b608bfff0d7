// SPDX-License-Identifier: GPL-3.0-or-later
// "Laboratório": a window of our own beside the main window with the lab's
// tabs over one formula field, built from the lab's form
// (frontend/lab_form.h) as the Qt window is. Every number comes from the
// shared model; the window only reads its fields into it and shows what it
// gives back. Enter in any control of a tab or its "Calcular" works the tab
// out; any change clears the tab's result, so a result on screen always
// answers what is on screen; fields the mode does not read are disabled.
// Ctrl+Tab and Ctrl+Shift+Tab change the tab, Escape closes the window.
// Every size follows the screen's dots per inch; a window taller than the
// screen's usable part scrolls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lab_form.h"
#include "win32/accessible_names.h"
#include "win32/gdi_handles.h"
#include "win32/window.h"

namespace pesolab {

class LabWindow final : public Window {
 public:
  // left runs when the window is closed (Escape or its frame).
  LabWindow(char decimalMark, std::function<void()> left);
  ~LabWindow() override;

  // The formula field's text (UTF-8) and the first tab, worked out when
  // the formula is not empty.
  void Open(std::string_view formula);
  // Shown in front and active, the formula field focused; a minimized
  // window is brought back.
  void Show();
  void Hide();
  void MoveTo(POINT corner);
  // At most the screen's usable height, the rest scrolled to.
  void FitScreen(const RECT& workArea);

  // Gives every control its field's name, for controls a screen reader
  // cannot name from the label before it; names must outlive the window.
  void UseAccessibleNames(const AccessibleNames& names);

  // Escape, Enter, Tab and Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab. True when taken.
  bool TranslateKey(const MSG& message);

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // One field's controls; the ones its kind has, the others null.
  struct FieldControls {
    HWND label = nullptr;
    HWND edit = nullptr;
    HWND unit = nullptr;
    HWND check = nullptr;
  };
  struct TabControls {
    const LabTabForm* form = nullptr;
    HWND hint = nullptr;
    HWND modeLabel = nullptr;
    HWND mode = nullptr;
    std::vector<FieldControls> fields;
    HWND table = nullptr;
    HWND calculate = nullptr;
    HWND copy = nullptr;
    HWND resultLabel = nullptr;
    HWND result = nullptr;
    std::string tsv;
    // Every control of the tab, in tab order, shown only with the tab.
    std::vector<HWND> controls;
  };

  HWND AddControl(TabControls* tab, const wchar_t* windowClass, std::wstring_view text, DWORD style,
                  int id);
  void BuildTab(std::size_t index);
  TabControls& Current() { return tabs_.at(current_); }
  void Select(std::size_t index);
  LabValues ValuesOf(const TabControls& tab) const;
  void ApplyMode(TabControls& tab);
  void ClearResult(TabControls& tab);
  void ClearResults();
  void Calculate();
  void CopyTable();
  void ApplyDpi(UINT dpi);
  // Places every control for the client's width and the scroll position;
  // the height the content takes.
  int PlaceControls();
  void ScrollTo(int position);
  // Tab order: the formula, the tabs, then the shown tab's enabled controls.
  std::vector<HWND> FocusOrder() const;
  void MoveFocus(bool backwards);
  void Command(HWND control, WORD code);

  char decimalMark_;
  const std::function<void()> left_;
  HWND formulaLabel_ = nullptr;
  HWND formula_ = nullptr;
  // The form-wide choices' labels and lists, in the form's order, kept from run to run.
  std::vector<HWND> choiceLabels_;
  std::vector<HWND> choices_;
  HWND tabControl_ = nullptr;
  std::vector<TabControls> tabs_;
  std::size_t current_ = 0;
  UINT dpi_ = 96;
  OwnedFont font_;
  int contentHeight_ = 0;
  int scroll_ = 0;
  bool filling_ = false;  // the window itself writes a field: no change of the user's
};

}  // namespace pesolab
