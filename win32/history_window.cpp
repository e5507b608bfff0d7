// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/history_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "frontend/window_layouts.h"
#include "text/latin1.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/fonts.h"
#include "win32/key_button.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 300;
constexpr int kMargin = 9;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kColumnPadding = 16;  // the list's own space around a cell's text
constexpr wchar_t kClearCaption[] = L"Limpar";

HWND CreateChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                 int id) {
  return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0,
                         0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

HistoryWindow::HistoryWindow(ResultHistory& rows, std::function<void()> left,
                             std::function<void(const std::string&)> chosen)
    : history_(rows), left_(std::move(left)), chosen_(std::move(chosen)) {
  Create({kHistoryClassName, L"Histórico", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, nullptr, 0});
  list_ = CreateChild(hwnd(), WC_LISTVIEWW, L"Resultados",
                      LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_BORDER, kHistoryListId);
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  for (std::size_t index = 0; index < std::size(kResultColumns); ++index) {
    std::wstring heading = WideFromLatin1(kResultColumns[index]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = heading.data();
    ListView_InsertColumn(list_, static_cast<int>(index), &column);
  }
  // Drawn as the keys are: the same focus frame.
  clear_ = CreateKeyButton(hwnd(), kHistoryClearId, kClearCaption, RECT{});
  ApplyDpi(GetDpiForWindow(hwnd()));
  icons_ = SetWindowIcons(hwnd(), kApplicationIcon, dpi_);
  RECT frame{0, 0, Scaled(kClientWidth, dpi_), Scaled(kClientHeight, dpi_)};
  AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi_);
  SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Refresh();
}

HistoryWindow::~HistoryWindow() {
  Destroy();
  if (clearTheme_ != nullptr) {
    CloseThemeData(clearTheme_);
  }
}

void HistoryWindow::Record(ResultHistory& rows, ResultRow row) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::array<char, 16> time{};
  std::snprintf(time.data(), time.size(), "%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
  row.time = time.data();
  rows.Add(std::move(row));
}

void HistoryWindow::Add(ResultRow row) {
  Record(history_, std::move(row));
  FitColumns();
  Refresh();
  ListView_EnsureVisible(list_, static_cast<int>(history_.rows().size()) - 1, FALSE);
}

void HistoryWindow::Refresh() {
  ListView_SetItemCountEx(list_, static_cast<int>(history_.rows().size()), LVSICF_NOSCROLL);
  InvalidateRect(list_, nullptr, FALSE);
}

void HistoryWindow::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  OwnedFont font = MessageFont(dpi);
  for (const HWND control : {list_, clear_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  }
  font_ = std::move(font);
  FitColumns();
  PlaceControls();
}

void HistoryWindow::FitColumns() {
  for (std::size_t index = 0; index + 1 < std::size(kResultColumns); ++index) {
    int width = ListView_GetStringWidth(list_, WideFromLatin1(kResultColumns[index]).c_str());
    for (const ResultRow& row : history_.rows()) {
      width = std::max(width,
                       ListView_GetStringWidth(list_, WideFromLatin1(Columns(row)[index]).c_str()));
    }
    ListView_SetColumnWidth(list_, static_cast<int>(index), width + Scaled(kColumnPadding, dpi_));
  }
}

void HistoryWindow::PlaceControls() {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int margin = Scaled(kMargin, dpi_);
  const int buttonWidth = Scaled(kButtonWidth, dpi_);
  const int buttonHeight = Scaled(kButtonHeight, dpi_);
  const int buttonTop = client.bottom - margin - buttonHeight;
  SetWindowPos(list_, nullptr, margin, margin, client.right - 2 * margin, buttonTop - 2 * margin,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(clear_, nullptr, client.right - margin - buttonWidth, buttonTop, buttonWidth,
               buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // The last column takes what the others leave.
  ListView_SetColumnWidth(list_, static_cast<int>(std::size(kResultColumns)) - 1,
                          LVSCW_AUTOSIZE_USEHEADER);
}

void HistoryWindow::MoveTo(POINT corner) {
  SetWindowPos(hwnd(), nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HistoryWindow::Show() {
  // Ctrl+H and the menu bring a minimized window back, not only raise it.
  ShowWindow(hwnd(), IsIconic(hwnd()) != FALSE ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(list_);
}

void HistoryWindow::Hide() {
  ShowWindow(hwnd(), SW_HIDE);
}

void HistoryWindow::Clear() {
  history_.Clear();
  Refresh();
}

void HistoryWindow::CopySelection() {
  std::vector<const ResultRow*> rows;
  for (int index = ListView_GetNextItem(list_, -1, LVNI_SELECTED); index >= 0;
       index = ListView_GetNextItem(list_, index, LVNI_SELECTED)) {
    rows.push_back(&history_.rows()[static_cast<std::size_t>(index)]);
  }
  if (!rows.empty()) {
    SetClipboardText(hwnd(), WideFromLatin1(TabSeparated(rows)));
  }
}

void HistoryWindow::ShowCell(NMLVDISPINFOW& cell) {
  const auto row = static_cast<std::size_t>(cell.item.iItem);
  const auto column = static_cast<std::size_t>(cell.item.iSubItem);
  if ((cell.item.mask & LVIF_TEXT) == 0 || row >= history_.rows().size() ||
      column >= std::size(kResultColumns)) {
    return;
  }
  cellText_ = WideFromLatin1(Columns(history_.rows()[row])[column]);
  cell.item.pszText = cellText_.data();
}

void HistoryWindow::ChooseFocusedRow() {
  const int focused = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
  if (focused >= 0 && static_cast<std::size_t>(focused) < history_.rows().size() && chosen_) {
    chosen_(Latin1ToUtf8(history_.rows()[static_cast<std::size_t>(focused)].formula));
  }
}

bool HistoryWindow::TranslateKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  const auto [control, alt, shift] = HeldModifiers();
  if (message.wParam == VK_ESCAPE && !control && !alt && !shift) {
    SendMessageW(hwnd(), WM_CLOSE, 0, 0);
    return true;
  }
  if (message.wParam == 'C' && control && !alt && message.hwnd == list_) {
    CopySelection();
    return true;
  }
  if (message.wParam == 'A' && control && !alt && !shift && message.hwnd == list_) {
    ListView_SetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
    return true;
  }
  if (message.wParam == VK_RETURN && !control && !alt && !shift && message.hwnd == clear_) {
    // Enter clicks "Limpar" as Space does, as on the main window's keys.
    if ((message.lParam & (LPARAM{1} << 30)) == 0) {
      Clear();
    }
    return true;
  }
  if (message.wParam == VK_RETURN && !control && !alt && !shift && message.hwnd == list_) {
    ChooseFocusedRow();
    return true;
  }
  if (message.wParam == VK_TAB && !control && !alt) {
    SetFocus(GetFocus() == list_ ? clear_ : list_);
    return true;
  }
  return false;
}

LRESULT HistoryWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      PlaceControls();
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.hwndItem == clear_) {
        if (clearTheme_ == nullptr) {
          clearTheme_ = OpenThemeData(clear_, VSCLASS_BUTTON);
        }
        const std::wstring caption = kClearCaption;
        DrawKey(item, {caption, font_.get(), GetSysColor(COLOR_BTNTEXT),
                       GetSysColorBrush(COLOR_BTNFACE), clearTheme_, false, dpi_});
        return TRUE;
      }
      break;
    }
    case WM_THEMECHANGED:
      if (clearTheme_ != nullptr) {
        CloseThemeData(clearTheme_);
        clearTheme_ = nullptr;
      }
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == kHistoryClearId && HIWORD(wParam) == BN_CLICKED) {
        Clear();
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      if (header.hwndFrom == list_ && header.code == LVN_GETDISPINFOW) {
        ShowCell(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return 0;
      }
      if (header.hwndFrom == list_ && header.code == NM_DBLCLK &&
          reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem >= 0) {
        ChooseFocusedRow();
        return 0;
      }
      break;
    }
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
