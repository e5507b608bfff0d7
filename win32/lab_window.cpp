// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/lab_window.h"

#include <algorithm>
#include <array>

#include "frontend/lab_texts.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/fonts.h"
#include "win32/keyboard.h"
#include "win32/lab_settings.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

// The form's measures at 96 dpi.
constexpr int kClientWidth = 560;
constexpr int kMargin = 9;
constexpr int kGap = 6;
constexpr int kRowHeight = 23;
constexpr int kLineHeight = 16;
constexpr int kLabelWidth = 180;
constexpr int kUnitWidth = 100;
constexpr int kSymbolWidth = 48;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 26;
constexpr int kTabsHeader = 28;
constexpr int kTableHeight = 130;
constexpr int kResultLines = 7;
constexpr int kListRows = 8;  // a unit's or mode's list, dropped down
constexpr int kWheelStep = 3 * kRowHeight;

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL;

std::wstring Wide(std::string_view utf8) {
  return WideFromUtf8(utf8);
}

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// "\n" as the multi-line edit wants its line ends.
std::wstring WithCrLf(std::string_view utf8) {
  std::wstring text;
  for (const wchar_t unit : Wide(utf8)) {
    if (unit == L'\n') {
      text += L'\r';
    }
    text += unit;
  }
  return text;
}

std::wstring UnitName(std::string_view label) {
  return Wide(label) + L" (" + Wide(lab_texts::kUnit) + L")";
}

// The units a field offers, in the order of its list.
std::vector<LabUnit> UnitsOf(const LabFieldForm& field) {
  std::vector<LabUnit> units;
  for (const LabUnitInfo& info : LabUnits()) {
    if (std::find(field.unitKinds.begin(), field.unitKinds.end(), info.kind) !=
        field.unitKinds.end()) {
      units.push_back(info.unit);
    }
  }
  return units;
}

void Place(HWND control, int left, int top, int width, int height) {
  SetWindowPos(control, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

bool IsDropped(HWND control) {
  return control != nullptr && SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

}  // namespace

LabWindow::LabWindow(char decimalMark, std::function<void()> left)
    : decimalMark_(decimalMark), left_(std::move(left)) {
  const LabForm& form = LabFormData();
  Create({kLabClassName, Wide(form.title), kWindowStyle, 0, nullptr, 0});
  formulaLabel_ = AddControl(nullptr, WC_STATICW, Wide(form.formulaLabel), 0, -1);
  formula_ =
      AddControl(nullptr, WC_EDITW, {}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kLabFormulaId);
  for (std::size_t i = 0; i < form.choices.size(); ++i) {
    const LabChoiceForm& choice = form.choices[i];
    choiceLabels_.push_back(AddControl(nullptr, WC_STATICW, Wide(choice.label), 0, -1));
    const HWND list =
        AddControl(nullptr, WC_COMBOBOXW, {}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                   kLabChoiceId + static_cast<int>(i));
    for (const std::string_view option : choice.options) {
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(option).c_str()));
    }
    const int kept = StoredLabChoice(choice.id);
    const int count = static_cast<int>(choice.options.size());
    SendMessageW(list, CB_SETCURSEL, kept >= 0 && kept < count ? kept : 0, 0);
    choices_.push_back(list);
  }
  tabControl_ = AddControl(nullptr, WC_TABCONTROLW, Wide(form.title), WS_TABSTOP | WS_CLIPSIBLINGS,
                           kLabTabsId);
  tabs_.resize(form.tabs.size());
  for (std::size_t index = 0; index < form.tabs.size(); ++index) {
    std::wstring title = Wide(form.tabs[index].title);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    TabCtrl_InsertItem(tabControl_, static_cast<int>(index), &item);
    BuildTab(index);
  }
  // Below the tabs' controls, which lie over its page.
  SetWindowPos(tabControl_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ApplyDpi(GetDpiForWindow(hwnd()));
  Select(0);
}

LabWindow::~LabWindow() {
  Destroy();
}

HWND LabWindow::AddControl(TabControls* tab, const wchar_t* windowClass, std::wstring_view text,
                           DWORD style, int id) {
  const std::wstring caption(text);
  const HWND control = CreateWindowExW(
      0, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (tab != nullptr) {
    tab->controls.push_back(control);
  }
  return control;
}

void LabWindow::BuildTab(std::size_t index) {
  TabControls& tab = tabs_[index];
  const LabTabForm& form = LabFormData().tabs[index];
  tab.form = &form;
  const auto id = [index](int offset) { return LabControlId(index, offset); };
  if (!form.hint.empty()) {
    tab.hint =
        AddControl(&tab, WC_STATICW, Wide(HintText(form, decimalMark_)), 0, id(kLabHintOffset));
  }
  if (!form.modes.empty()) {
    tab.modeLabel = AddControl(&tab, WC_STATICW, Wide(form.modeLabel), 0, -1);
    tab.mode = AddControl(&tab, WC_COMBOBOXW, {}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                          id(kLabModeOffset));
    for (const LabModeForm& mode : form.modes) {
      SendMessageW(tab.mode, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(mode.text).c_str()));
    }
    SendMessageW(tab.mode, CB_SETCURSEL, 0, 0);
  }
  for (std::size_t field = 0; field < form.fields.size(); ++field) {
    const LabFieldForm& look = form.fields[field];
    FieldControls made;
    if (look.kind == LabFieldKind::kCheck) {
      made.check =
          AddControl(&tab, WC_BUTTONW, Wide(look.label),
                     WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE, LabFieldId(index, field));
      tab.fields.push_back(made);
      continue;
    }
    // The label before its edit: what a screen reader names the edit by.
    made.label = AddControl(&tab, WC_STATICW, Wide(look.label), 0, -1);
    made.edit = AddControl(&tab, WC_EDITW, {}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                           LabFieldId(index, field));
    if (!look.unitKinds.empty()) {
      made.unit = AddControl(&tab, WC_COMBOBOXW, {}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                             LabFieldId(index, field, true));
      const std::vector<LabUnit> units = UnitsOf(look);
      for (const LabUnit unit : units) {
        SendMessageW(made.unit, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Wide(InfoOf(unit).text).c_str()));
      }
      const auto chosen = std::find(units.begin(), units.end(), look.defaultUnit) - units.begin();
      SendMessageW(made.unit, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    }
    tab.fields.push_back(made);
  }
  if (!form.columns.empty()) {
    tab.table =
        AddControl(&tab, WC_LISTVIEWW, Wide(form.title),
                   WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, id(kLabTableOffset));
    ListView_SetExtendedListViewStyle(tab.table, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t column = 0; column < form.columns.size(); ++column) {
      std::wstring heading = Wide(form.columns[column]);
      LVCOLUMNW header{};
      header.mask = LVCF_TEXT;
      header.pszText = heading.data();
      ListView_InsertColumn(tab.table, static_cast<int>(column), &header);
    }
  }
  const LabForm& lab = LabFormData();
  tab.calculate =
      AddControl(&tab, WC_BUTTONW, Wide(lab.calculate), WS_TABSTOP, id(kLabCalculateOffset));
  if (!form.columns.empty()) {
    tab.copy = AddControl(&tab, WC_BUTTONW, Wide(lab.copyTable), WS_TABSTOP, id(kLabCopyOffset));
  }
  tab.resultLabel = AddControl(&tab, WC_STATICW, Wide(lab_texts::kResult), 0, -1);
  tab.result = AddControl(&tab, WC_EDITW, {},
                          WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                          id(kLabResultOffset));
  ApplyMode(tab);
}

void LabWindow::UseAccessibleNames(const AccessibleNames& names) {
  const LabForm& form = LabFormData();
  names.SetName(formula_, Wide(form.formulaLabel));
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    names.SetName(choices_[i], Wide(form.choices[i].label));
  }
  names.SetName(tabControl_, Wide(form.title));
  for (TabControls& tab : tabs_) {
    if (tab.mode != nullptr) {
      names.SetName(tab.mode, Wide(tab.form->modeLabel));
    }
    for (std::size_t field = 0; field < tab.fields.size(); ++field) {
      const std::string_view label = tab.form->fields[field].label;
      for (const HWND control : {tab.fields[field].edit, tab.fields[field].check}) {
        if (control != nullptr) {
          names.SetName(control, Wide(label));
        }
      }
      if (tab.fields[field].unit != nullptr) {
        names.SetName(tab.fields[field].unit, UnitName(label));
      }
    }
    if (tab.table != nullptr) {
      names.SetName(tab.table, Wide(tab.form->title));
    }
    names.SetName(tab.result, Wide(lab_texts::kResult));
  }
}

void LabWindow::Open(std::string_view formula) {
  SetWindowTextW(formula_, Wide(formula).c_str());
  Select(0);
  if (!formula.empty()) {
    Calculate();
  }
}

void LabWindow::Show() {
  ShowWindow(hwnd(), IsIconic(hwnd()) != FALSE ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(formula_);
  SendMessageW(formula_, EM_SETSEL, 0, -1);
}

void LabWindow::Hide() {
  ShowWindow(hwnd(), SW_HIDE);
}

void LabWindow::MoveTo(POINT corner) {
  SetWindowPos(hwnd(), nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LabWindow::FitScreen(const RECT& workArea) {
  RECT frame{0, 0, Scaled(kClientWidth, dpi_), contentHeight_};
  AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, 0, dpi_);
  const int width = std::min<int>(frame.right - frame.left, workArea.right - workArea.left);
  const int height = std::min<int>(frame.bottom - frame.top, workArea.bottom - workArea.top);
  SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LabWindow::Select(std::size_t index) {
  current_ = std::min(index, tabs_.size() - 1);
  TabCtrl_SetCurSel(tabControl_, static_cast<int>(current_));
  for (std::size_t other = 0; other < tabs_.size(); ++other) {
    for (const HWND control : tabs_[other].controls) {
      ShowWindow(control, other == current_ ? SW_SHOWNA : SW_HIDE);
    }
    // The label of a value beside its symbol stays hidden: the symbol's
    // names the row, and the hidden one names the value for a screen reader.
    for (std::size_t field = 0; field < tabs_[other].fields.size(); ++field) {
      if (tabs_[other].form->fields[field].sameRow && tabs_[other].fields[field].label) {
        ShowWindow(tabs_[other].fields[field].label, SW_HIDE);
      }
    }
  }
  InvalidateRect(hwnd(), nullptr, TRUE);
}

LabValues LabWindow::ValuesOf(const TabControls& tab) const {
  LabValues values = DefaultValues(*tab.form);
  values.formula = Utf8FromWide(TextOf(formula_));
  for (std::size_t i = 0; i < choices_.size() && i < values.choices.size(); ++i) {
    values.choices[i] = static_cast<std::size_t>(
        std::max<LRESULT>(0, SendMessageW(choices_[i], CB_GETCURSEL, 0, 0)));
  }
  if (tab.mode != nullptr) {
    values.mode =
        static_cast<std::size_t>(std::max<LRESULT>(0, SendMessageW(tab.mode, CB_GETCURSEL, 0, 0)));
  }
  for (std::size_t field = 0; field < tab.fields.size(); ++field) {
    const FieldControls& controls = tab.fields[field];
    LabFieldValue& value = values.fields[field];
    if (controls.edit != nullptr) {
      value.text = Utf8FromWide(TextOf(controls.edit));
    }
    if (controls.unit != nullptr) {
      const std::vector<LabUnit> units = UnitsOf(tab.form->fields[field]);
      const auto chosen = static_cast<std::size_t>(SendMessageW(controls.unit, CB_GETCURSEL, 0, 0));
      if (chosen < units.size()) {
        value.unit = units[chosen];
      }
    }
    value.checked =
        controls.check != nullptr && SendMessageW(controls.check, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  return values;
}

void LabWindow::ApplyMode(TabControls& tab) {
  const std::size_t mode = tab.mode != nullptr ? static_cast<std::size_t>(std::max<LRESULT>(
                                                     0, SendMessageW(tab.mode, CB_GETCURSEL, 0, 0)))
                                               : 0;
  for (std::size_t field = 0; field < tab.fields.size(); ++field) {
    const LabFieldUse use = FieldUse(*tab.form, mode, field);
    const FieldControls& controls = tab.fields[field];
    for (const HWND value : {controls.edit, controls.check, controls.label}) {
      if (value != nullptr) {
        EnableWindow(value, use == LabFieldUse::kUsed ? TRUE : FALSE);
      }
    }
    if (controls.unit != nullptr) {
      EnableWindow(controls.unit, use != LabFieldUse::kUnused ? TRUE : FALSE);
    }
  }
}

void LabWindow::ClearResult(TabControls& tab) {
  SetWindowTextW(tab.result, L"");
  tab.tsv.clear();
  if (tab.table != nullptr) {
    ListView_DeleteAllItems(tab.table);
  }
}

void LabWindow::ClearResults() {
  for (TabControls& tab : tabs_) {
    ClearResult(tab);
  }
}

void LabWindow::Calculate() {
  TabControls& tab = Current();
  const LabAnswer answer = ComputeLabTab(*tab.form, ValuesOf(tab), decimalMark_);
  ClearResult(tab);
  SetWindowTextW(tab.result, WithCrLf(LabResultText(answer.result)).c_str());
  tab.tsv = answer.tsv;
  if (tab.table == nullptr) {
    return;
  }
  for (std::size_t row = 0; row < answer.table.size(); ++row) {
    for (std::size_t column = 0; column < answer.table[row].size(); ++column) {
      std::wstring cell = Wide(answer.table[row][column]);
      if (column == 0) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.pszText = cell.data();
        ListView_InsertItem(tab.table, &item);
      } else {
        ListView_SetItemText(tab.table, static_cast<int>(row), static_cast<int>(column),
                             cell.data());
      }
    }
  }
  // Each column as wide as its widest cell or its heading, whichever is wider.
  for (std::size_t column = 0; column < tab.form->columns.size(); ++column) {
    const int index = static_cast<int>(column);
    ListView_SetColumnWidth(tab.table, index, LVSCW_AUTOSIZE);
    const std::wstring heading = Wide(tab.form->columns[column]);
    const int wanted = ListView_GetStringWidth(tab.table, heading.c_str()) + Scaled(16, dpi_);
    ListView_SetColumnWidth(tab.table, index,
                            std::max(ListView_GetColumnWidth(tab.table, index), wanted));
  }
}

void LabWindow::CopyTable() {
  if (Current().tsv.empty()) {
    Calculate();
  }
  if (!Current().tsv.empty()) {
    SetClipboardText(hwnd(), Wide(Current().tsv));
  }
}

void LabWindow::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  OwnedFont font = MessageFont(dpi);
  EnumChildWindows(
      hwnd(),
      [](HWND child, LPARAM made) {
        SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(made), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(font.get()));
  font_ = std::move(font);
  scroll_ = 0;
  contentHeight_ = PlaceControls();
  RECT frame{0, 0, Scaled(kClientWidth, dpi), contentHeight_};
  AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, 0, dpi);
  SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int LabWindow::PlaceControls() {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const auto s = [this](int pixels) { return Scaled(pixels, dpi_); };
  const int width = std::max<int>(client.right, s(kClientWidth / 2));
  const int margin = s(kMargin);
  const int gap = s(kGap);
  const int row = s(kRowHeight);
  const int labelWidth = s(kLabelWidth);
  const int top = margin - scroll_;
  Place(formulaLabel_, margin, top + s(3), labelWidth, row);
  Place(formula_, margin + labelWidth, top, width - 2 * margin - labelWidth, row);
  int choicesBottom = top + row + gap;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    Place(choiceLabels_[i], margin, choicesBottom + s(3), labelWidth, row);
    Place(choices_[i], margin + labelWidth, choicesBottom, width - 2 * margin - labelWidth,
          kListRows * row);
    choicesBottom += row + gap;
  }
  const int tabsTop = choicesBottom;
  const int left = 2 * margin;
  const int pageWidth = width - 4 * margin;
  int bottom = tabsTop;
  for (TabControls& tab : tabs_) {
    int y = tabsTop + s(kTabsHeader) + gap;
    if (tab.hint != nullptr) {
      Place(tab.hint, left, y, pageWidth, 2 * s(kLineHeight));
      y += 2 * s(kLineHeight) + gap;
    }
    if (tab.mode != nullptr) {
      Place(tab.modeLabel, left, y + s(3), labelWidth, row);
      Place(tab.mode, left + labelWidth, y, pageWidth - labelWidth, kListRows * row);
      y += row + gap;
    }
    int rowTop = y;
    for (std::size_t field = 0; field < tab.fields.size(); ++field) {
      const LabFieldForm& look = tab.form->fields[field];
      const FieldControls& controls = tab.fields[field];
      if (controls.check != nullptr) {
        Place(controls.check, left, y, pageWidth, 2 * s(kLineHeight));
        y += 2 * s(kLineHeight) + gap;
        continue;
      }
      const bool beside = look.sameRow && field > 0;
      if (!beside) {
        rowTop = y;
        y += row + gap;
      }
      int x = left + labelWidth;
      if (beside) {
        x += s(kSymbolWidth) + gap;
      } else {
        Place(controls.label, left, rowTop + s(3), labelWidth, row);
      }
      const bool symbol = look.kind == LabFieldKind::kSymbol;
      const int unitWidth = controls.unit != nullptr ? s(kUnitWidth) + gap : 0;
      const int editWidth = symbol ? s(kSymbolWidth) : left + pageWidth - x - unitWidth;
      Place(controls.edit, x, rowTop, editWidth, row);
      if (controls.unit != nullptr) {
        Place(controls.unit, x + editWidth + gap, rowTop, s(kUnitWidth), kListRows * row);
      }
    }
    if (tab.table != nullptr) {
      Place(tab.table, left, y, pageWidth, s(kTableHeight));
      y += s(kTableHeight) + gap;
    }
    const int buttonWidth = s(kButtonWidth);
    Place(tab.calculate, left + pageWidth - buttonWidth, y, buttonWidth, s(kButtonHeight));
    if (tab.copy != nullptr) {
      Place(tab.copy, left + pageWidth - 2 * buttonWidth - gap, y, buttonWidth, s(kButtonHeight));
    }
    y += s(kButtonHeight) + gap;
    Place(tab.resultLabel, left, y, pageWidth, s(kLineHeight));
    y += s(kLineHeight);
    Place(tab.result, left, y, pageWidth, kResultLines * s(kLineHeight) + gap);
    y += kResultLines * s(kLineHeight) + 2 * gap;
    bottom = std::max(bottom, y);
  }
  Place(tabControl_, margin, tabsTop, width - 2 * margin, bottom - tabsTop);
  InvalidateRect(hwnd(), nullptr, TRUE);
  return bottom + margin + scroll_;
}

void LabWindow::ScrollTo(int position) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int most = std::max<int>(0, contentHeight_ - client.bottom);
  scroll_ = std::clamp(position, 0, most);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = contentHeight_ - 1;
  info.nPage = static_cast<UINT>(client.bottom);
  info.nPos = scroll_;
  SetScrollInfo(hwnd(), SB_VERT, &info, TRUE);
  PlaceControls();
}

std::vector<HWND> LabWindow::FocusOrder() const {
  std::vector<HWND> order{formula_};
  order.insert(order.end(), choices_.begin(), choices_.end());
  order.push_back(tabControl_);
  for (const HWND control : tabs_[current_].controls) {
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if ((style & WS_TABSTOP) != 0 && IsWindowEnabled(control) != FALSE &&
        IsWindowVisible(control) != FALSE) {
      order.push_back(control);
    }
  }
  return order;
}

void LabWindow::MoveFocus(bool backwards) {
  const std::vector<HWND> order = FocusOrder();
  HWND focus = GetFocus();
  // The edit inside a combo box stands for it.
  if (GetParent(focus) != hwnd() && GetParent(focus) != nullptr) {
    focus = GetParent(focus);
  }
  const auto at = std::find(order.begin(), order.end(), focus);
  const std::size_t index = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
  const std::size_t next =
      backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
  SetFocus(order[next]);
  std::array<wchar_t, 16> windowClass{};
  GetClassNameW(order[next], windowClass.data(), static_cast<int>(windowClass.size()));
  if (std::wstring_view(windowClass.data()) == WC_EDITW) {
    SendMessageW(order[next], EM_SETSEL, 0, -1);
  }
}

bool LabWindow::TranslateKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  const auto [control, alt, shift] = HeldModifiers();
  HWND focus = GetFocus();
  const HWND combo = GetParent(focus) != hwnd() ? GetParent(focus) : focus;
  switch (message.wParam) {
    case VK_ESCAPE:
      if (IsDropped(combo)) {
        return false;
      }
      SendMessageW(hwnd(), WM_CLOSE, 0, 0);
      return true;
    case VK_RETURN:
      if (control || alt || IsDropped(combo)) {
        return false;
      }
      if (focus == Current().copy) {
        CopyTable();
      } else {
        // On a field, a unit's or mode's list, a check box, the tabs, the
        // table or the result: the tab is worked out.
        Calculate();
      }
      return true;
    case VK_TAB:
      if (alt) {
        return false;
      }
      if (control) {
        Select((current_ + (shift ? tabs_.size() - 1 : 1)) % tabs_.size());
        SetFocus(tabControl_);
      } else {
        MoveFocus(shift);
      }
      return true;
    default:
      return false;
  }
}

void LabWindow::Command(HWND control, WORD code) {
  if (control == formula_) {
    if (code == EN_CHANGE) {
      ClearResults();
    }
    return;
  }
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    if (control == choices_[i]) {
      if (code == CBN_SELCHANGE) {
        StoreLabChoice(LabFormData().choices[i].id,
                       static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
        ClearResults();  // no answer of the other choice stays
      }
      return;
    }
  }
  for (TabControls& tab : tabs_) {
    if (control == tab.calculate && code == BN_CLICKED) {
      Calculate();
      return;
    }
    if (control == tab.copy && code == BN_CLICKED) {
      CopyTable();
      return;
    }
    if (control == tab.mode && code == CBN_SELCHANGE) {
      ApplyMode(tab);
      ClearResult(tab);
      return;
    }
    if (control == tab.result) {
      return;
    }
    for (const FieldControls& field : tab.fields) {
      const bool changed = (control == field.edit && code == EN_CHANGE) ||
                           (control == field.unit && code == CBN_SELCHANGE) ||
                           (control == field.check && code == BN_CLICKED);
      if (changed) {
        ClearResult(tab);
        return;
      }
    }
  }
}

LRESULT LabWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      ScrollTo(scroll_);
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    case WM_COMMAND:
      Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.hwndFrom == tabControl_ && header.code == TCN_SELCHANGE) {
        Select(static_cast<std::size_t>(std::max(0, TabCtrl_GetCurSel(tabControl_))));
        return 0;
      }
      break;
    }
    case WM_VSCROLL: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      GetScrollInfo(hwnd(), SB_VERT, &info);
      const int line = Scaled(kRowHeight, dpi_);
      int position = info.nPos;
      switch (LOWORD(wParam)) {
        case SB_LINEUP:
          position -= line;
          break;
        case SB_LINEDOWN:
          position += line;
          break;
        case SB_PAGEUP:
          position -= static_cast<int>(info.nPage);
          break;
        case SB_PAGEDOWN:
          position += static_cast<int>(info.nPage);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          position = info.nTrackPos;
          break;
        default:
          break;
      }
      ScrollTo(position);
      return 0;
    }
    case WM_MOUSEWHEEL:
      ScrollTo(scroll_ - GET_WHEEL_DELTA_WPARAM(wParam) * Scaled(kWheelStep, dpi_) / WHEEL_DELTA);
      return 0;
    case WM_CLOSE:
      Hide();
      if (left_) {
        left_();
      }
      return 0;
    case WM_DPICHANGED: {
      const auto& suggested = *reinterpret_cast<const RECT*>(lParam);
      ApplyDpi(HIWORD(wParam));
      SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      break;
  }
  return Window::Handle(message, wParam, lParam);
}

}  // namespace pesolab
