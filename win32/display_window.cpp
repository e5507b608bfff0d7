// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/display_window.h"

#include <string_view>

#include "win32/control_ids.h"
#include "win32/fonts.h"

namespace pesolab {
namespace {

int TextWidth(HDC dc, std::wstring_view text) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

std::wstring_view WithoutTrailingBlanks(std::wstring_view text) {
  const std::size_t last = text.find_last_not_of(L' ');
  return last == std::wstring_view::npos ? std::wstring_view() : text.substr(0, last + 1);
}

// The text's first line in a box width wide, broken at blanks.
std::wstring_view FirstLine(HDC dc, std::wstring_view text, int width) {
  if (TextWidth(dc, text) <= width) {
    return text;
  }
  std::wstring_view line;
  for (std::size_t blank = text.find(L' '); blank != std::wstring_view::npos;
       blank = text.find(L' ', blank + 1)) {
    const std::wstring_view candidate = WithoutTrailingBlanks(text.substr(0, blank));
    if (!candidate.empty() && TextWidth(dc, candidate) > width) {
      break;
    }
    line = candidate;
  }
  if (!line.empty()) {
    return line;
  }
  // The first word is wider than the box: it stands alone, cut at the edge.
  const std::size_t start = text.find_first_not_of(L' ');
  const std::size_t end = text.find(L' ', start == std::wstring_view::npos ? 0 : start);
  return text.substr(0, end);
}

}  // namespace

DisplayWindow::DisplayWindow(HWND parent, const DisplayLayout& layout)
    : layout_(layout), background_(CreateSolidBrush(ToColorRef(layout.background))) {
  Create({L"PesolabDisplay", L"", WS_CHILD | WS_VISIBLE, 0, parent, kDisplayId});
}

std::wstring DisplayWindow::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void DisplayWindow::SetText(const std::wstring& text) {
  SetWindowTextW(hwnd(), text.c_str());
  if (names_ != nullptr) {
    names_->SetName(hwnd(), text);
  }
}

void DisplayWindow::UseAccessibleNames(const AccessibleNames& names) {
  names_ = &names;
  names.SetDescription(hwnd(), L"Visor");
  names.SetName(hwnd(), Text());
}

void DisplayWindow::ShowEnd(bool showEnd) {
  if (showEnd != showEnd_) {
    showEnd_ = showEnd;
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void DisplayWindow::Place(UINT dpi, HFONT font) {
  font_ = font;
  const RECT box = ScaledBox(layout_.box, dpi);
  SetWindowPos(hwnd(), nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void DisplayWindow::Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(hwnd(), &paint);
  RECT client{};
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, background_.get());
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  SetTextColor(dc, ToColorRef(layout_.colour));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = Text();
  // Only a run without blanks is wider than the box on its one line.
  if (showEnd_ && text.find(L' ') == std::wstring::npos && TextWidth(dc, text) > client.right) {
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
              DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    const std::wstring_view line = FirstLine(dc, text, client.right);
    DrawTextW(dc, line.data(), static_cast<int>(line.size()), &client,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(hwnd(), &paint);
}

LRESULT DisplayWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTEXT: {
      const LRESULT result = Window::Handle(message, wParam, lParam);
      InvalidateRect(hwnd(), nullptr, FALSE);
      return result;
    }
    case WM_LBUTTONDOWN:
      dragging_ = true;
      SetCapture(hwnd());
      SetCursor(LoadCursorW(nullptr, IDC_NO));
      return 0;
    case WM_SETCURSOR:
      if (dragging_) {
        SetCursor(LoadCursorW(nullptr, IDC_NO));
        return TRUE;
      }
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      dragging_ = false;
      return 0;
    default:
      break;
  }
  return Window::Handle(message, wParam, lParam);
}

}  // namespace pesolab
