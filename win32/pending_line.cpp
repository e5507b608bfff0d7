// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/pending_line.h"

#include <algorithm>

#include "win32/control_ids.h"
#include "win32/fonts.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

// Between the display's bottom edge and the first row of keys.
constexpr int kFontPixels = 12;
constexpr int kEllipsisRoom = 8;
// Dark red for a refusal, black for what is being typed: on white, both well
// above 4.5:1.
constexpr COLORREF kNoteColour = RGB(128, 0, 0);
constexpr COLORREF kPendingColour = RGB(0, 0, 0);

int TextWidth(HDC dc, std::wstring_view text) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

// The text cut to width with an ellipsis: a note loses its end, a formula
// its start (it shows its end, where the typing goes on).
std::wstring Elided(HDC dc, std::wstring text, int width, bool keepStart) {
  if (TextWidth(dc, text) <= width) {
    return text;
  }
  while (!text.empty() && TextWidth(dc, keepStart ? text + L"…" : L"…" + text) > width) {
    if (keepStart) {
      text.pop_back();
    } else {
      text.erase(0, 1);
    }
  }
  return keepStart ? text + L"…" : L"…" + text;
}

}  // namespace

PendingLine::PendingLine(HWND window)
    : window_(window),
      box_(PendingLineBox()),
      hwnd_(CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0,
                            0, window, reinterpret_cast<HMENU>(INT_PTR{kPendingLineId}),
                            GetModuleHandleW(nullptr), nullptr)),
      white_(CreateSolidBrush(RGB(255, 255, 255))) {}

void PendingLine::Place(UINT dpi) {
  dpi_ = dpi;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  metrics.lfMessageFont.lfHeight = -Scaled(kFontPixels, dpi);
  OwnedFont font(CreateFontIndirectW(&metrics.lfMessageFont));
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  font_ = std::move(font);
  Lay();
}

void PendingLine::Show(std::string_view pending, std::string_view note) {
  isNote_ = pending.empty();
  text_ = WideFromUtf8(isNote_ ? note : pending);
  Lay();
}

void PendingLine::Lay() {
  if (text_.empty()) {
    ShowWindow(hwnd_, SW_HIDE);
    SetWindowTextW(hwnd_, L"");
    return;
  }
  const int left = Scaled(box_.left, dpi_);
  const int room = Scaled(box_.width, dpi_);
  const HDC dc = GetDC(hwnd_);
  const HGDIOBJ old = SelectObject(dc, font_.get());
  const std::wstring shown = Elided(dc, text_, room - Scaled(kEllipsisRoom, dpi_), isNote_);
  // Only as wide as its text, so it covers no more of the keys than it must.
  const int width = std::min(TextWidth(dc, shown), room);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  SetWindowTextW(hwnd_, shown.c_str());
  SetWindowPos(hwnd_, HWND_TOP, left, Scaled(box_.top, dpi_), width, Scaled(box_.height, dpi_),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT PendingLine::Colours(HDC dc) const {
  SetTextColor(dc, isNote_ ? kNoteColour : kPendingColour);
  SetBkColor(dc, RGB(255, 255, 255));
  return reinterpret_cast<LRESULT>(white_.get());
}

}  // namespace pesolab
