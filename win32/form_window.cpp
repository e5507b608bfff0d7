// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/form_window.h"

#include "win32/control_ids.h"
#include "win32/fonts.h"
#include "win32/key_button.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"
#include "win32/window_icons.h"

namespace pesolab {
namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

DWORD FrameStyle(const WindowLayout& layout) {
  return kFrameStyle | (layout.minimizeButton ? WS_MINIMIZEBOX : 0);
}

}  // namespace

FormWindow::FormWindow(const WindowLayout& layout, const DistributorTexts& texts,
                       FlowAction closeAction, Flow flow)
    : layout_(layout), closeAction_(closeAction), flow_(std::move(flow)) {
  if (layout.background) {
    backgroundColour_ = ToColorRef(*layout.background);
    ownBackground_.reset(CreateSolidBrush(backgroundColour_));
    background_ = ownBackground_.get();
  } else {
    backgroundColour_ = GetSysColor(COLOR_BTNFACE);
    background_ = GetSysColorBrush(COLOR_BTNFACE);
  }
  const std::wstring className = WindowClassName(layout);
  Create({className.c_str(), WideFromLatin1(layout.caption), FrameStyle(layout), 0, nullptr, 0});
  dpi_ = GetDpiForWindow(hwnd());
  PlaceFrame({Scaled(layout.outerPlace.x, dpi_), Scaled(layout.outerPlace.y, dpi_)});
  // Each control is made at its place: nothing moves before the first paint.
  CreateLabels(texts);
  CreateKeys();
  LoadIcons();
}

FormWindow::~FormWindow() {
  // The controls go before the fonts they were drawn with.
  Destroy();
  if (keyTheme_ != nullptr) {
    CloseThemeData(keyTheme_);
  }
}

void FormWindow::CreateLabels(const DistributorTexts& texts) {
  for (std::size_t index = 0; index < layout_.labels.size(); ++index) {
    const LabelLayout& label = layout_.labels[index];
    Label made{nullptr, &label,
               label.text.empty() ? WideFromUtf8(texts.Text(DistributorTextKey(layout_, label)))
                                  : WideFromLatin1(label.text),
               label.colour ? ToColorRef(*label.colour)
                            : (layout_.textColour ? ToColorRef(*layout_.textColour)
                                                  : GetSysColor(COLOR_WINDOWTEXT))};
    const RECT box = LabelBox(made);
    // SS_NOTIFY: the label sees the pointer, so its hint can show.
    made.hwnd = CreateWindowExW(
        WS_EX_NOPARENTNOTIFY, WC_STATICW, made.text.c_str(),
        WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, box.left, box.top,
        box.right - box.left, box.bottom - box.top, hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstLabelId + static_cast<int>(index))),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(made.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font(label.font)), FALSE);
    if (label.hinted) {
      pendingHints_.emplace_back(made.hwnd,
                                 WideFromUtf8(texts.Text(DistributorHintKey(layout_, label))));
    }
    labels_.push_back(std::move(made));
  }
}

void FormWindow::CreateKeys() {
  // Created in tab order.
  for (std::size_t index = 0; index < layout_.keys.size(); ++index) {
    const KeyLayout& key = layout_.keys[index];
    std::wstring caption = WideFromLatin1(key.caption);
    const HWND hwnd =
        CreateKeyButton(this->hwnd(), KeyId(index), caption, ScaledBox(key.box, dpi_));
    if (!key.hint.empty()) {
      pendingHints_.emplace_back(hwnd, WideFromLatin1(key.hint));
    }
    keys_.push_back({hwnd, std::move(caption),
                     key.colour ? ToColorRef(*key.colour) : GetSysColor(COLOR_BTNTEXT)});
  }
}

void FormWindow::CreateHints() {
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  // Unthemed, so that the hint's own colours show.
  SetWindowTheme(hints_, L"", L"");
  SendMessageW(hints_, TTM_SETTIPBKCOLOR, ToColorRef(kHintBackground), 0);
  SendMessageW(hints_, TTM_SETTIPTEXTCOLOR, ToColorRef(kHintText), 0);
  SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(kHintDelayMs, 0));
  for (auto& [control, text] : pendingHints_) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The pointer's messages are relayed from the message loop (PreTranslate):
    // a subclass would cost every message to the control a look-up.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();  // the tooltip keeps a copy of its own
    SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  pendingHints_.clear();
}

void FormWindow::PlaceFrame(POINT corner) {
  RECT frame{0, 0, Scaled(layout_.clientSize.width, dpi_), Scaled(layout_.clientSize.height, dpi_)};
  AdjustWindowRectExForDpi(&frame, FrameStyle(layout_), FALSE, 0, dpi_);
  SetWindowPos(hwnd(), nullptr, corner.x, corner.y, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ApplyDpi(UINT dpi, POINT corner) {
  dpi_ = dpi;
  // The old fonts stay until every control has its new one.
  const std::vector<OwnedFont> oldFonts = fonts_.TakeFonts();
  PlaceFrame(corner);
  for (const Label& label : labels_) {
    const RECT box = LabelBox(label);
    SendMessageW(label.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font(label.layout->font)), FALSE);
    SetWindowPos(label.hwnd, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    const RECT box = ScaledBox(layout_.keys[index].box, dpi);
    SetWindowPos(keys_[index].hwnd, nullptr, box.left, box.top, box.right - box.left,
                 box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  PlaceOwnControls();
  LoadIcons();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

RECT FormWindow::LabelBox(const Label& label) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, Font(label.layout->font));
  SIZE extent{};
  GetTextExtentPoint32W(dc, label.text.c_str(), static_cast<int>(label.text.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int storedWidth = label.layout->storedWidth;
  // Centred on the box the layout was drawn for, top unchanged.
  const int left = storedWidth > 0 ? Scaled(label.layout->place.x, dpi_) +
                                         (Scaled(storedWidth, dpi_) - extent.cx) / 2
                                   : Scaled(label.layout->place.x, dpi_);
  const int top = Scaled(label.layout->place.y, dpi_);
  return {left, top, left + extent.cx, top + metrics.tmHeight};
}

void FormWindow::PointerOver(HWND key, bool over) {
  const HWND hot = over ? key : (hotKey_ == key ? nullptr : hotKey_);
  if (hot == hotKey_) {
    return;
  }
  for (const HWND changed : {hotKey_, hot}) {
    if (changed != nullptr) {
      InvalidateRect(changed, nullptr, FALSE);
    }
  }
  hotKey_ = hot;
}

HTHEME FormWindow::KeyTheme() {
  if (!keyThemeOpened_ && !keys_.empty()) {
    keyTheme_ = OpenThemeData(keys_.front().hwnd, VSCLASS_BUTTON);
    keyThemeOpened_ = true;
  }
  return keyTheme_;
}

KeyLook FormWindow::LookOf(std::size_t index, HWND key) {
  return {keys_[index].caption,
          Font(layout_.keys[index].font),
          keys_[index].colour,
          background_,
          KeyTheme(),
          key == hotKey_,
          dpi_};
}

void FormWindow::DrawKeysInFirstPaint() {
  // The keys not clipped away, as they are from a window's own paint.
  const HDC dc = GetDCEx(hwnd(), nullptr, DCX_CACHE);
  const OwnedRegion drawn(CreateRectRgn(0, 0, 0, 0));
  const HWND focus = GetFocus();
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    const RECT box = ScaledBox(layout_.keys[index].box, dpi_);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    SetViewportOrgEx(dc, box.left, box.top, nullptr);
    // What the key's own paint hands its parent to draw.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(KeyId(index));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (keys_[index].hwnd == focus ? ODS_FOCUS : 0) |
                     (IsKeyDown(keys_[index].hwnd) ? ODS_SELECTED : 0);
    item.hwndItem = keys_[index].hwnd;
    item.hDC = dc;
    item.rcItem = {0, 0, box.right - box.left, box.bottom - box.top};
    DrawKey(item, LookOf(index, keys_[index].hwnd));
    RestoreDC(dc, saved);
    const OwnedRegion key(CreateRectRgnIndirect(&box));
    CombineRgn(drawn.get(), drawn.get(), key.get(), RGN_OR);
  }
  ReleaseDC(hwnd(), dc);
  // One call for all: the keys' areas, nothing else of the window.
  RedrawWindow(hwnd(), nullptr, drawn.get(),
               RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_ALLCHILDREN);
}

void FormWindow::LoadIcons() {
  WindowIcons icons = SetWindowIcons(hwnd(), layout_.icon, dpi_);
  bigIcon_ = std::move(icons.big);
  smallIcon_ = std::move(icons.small);
}

void FormWindow::UseAccessibleNames(const AccessibleNames& names) {
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    const std::string_view spoken = layout_.keys[index].spokenName;
    if (!spoken.empty()) {
      names.SetName(keys_[index].hwnd, WideFromLatin1(spoken));
    }
  }
}

void FormWindow::Show() {
  // As ShowWindow(SW_SHOW), but the window and its controls are erased in
  // its paint, not each on its own before it: DrawKeysInFirstPaint then
  // spares the keys that round too.
  SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_DEFERERASE);
  SetForegroundWindow(hwnd());
  SetActiveWindow(hwnd());
}

void FormWindow::Hide() {
  ShowWindow(hwnd(), SW_HIDE);
}

std::size_t FormWindow::KeyIndexOf(HWND hwnd) const {
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    if (keys_[index].hwnd == hwnd) {
      return index;
    }
  }
  return keys_.size();
}

void FormWindow::ShowKeyPressed(std::size_t index, UINT ms) {
  const HWND key = keys_[index].hwnd;
  if (IsKeyDown(key)) {
    return;
  }
  SetKeyDown(key, true);
  SetTimer(hwnd(), static_cast<UINT_PTR>(KeyId(index)), ms, nullptr);
}

void FormWindow::MoveFocusInTabOrder(bool forward) {
  if (keys_.empty()) {
    return;
  }
  const std::size_t count = keys_.size();
  const std::size_t at = KeyIndexOf(GetFocus());
  std::size_t next = 0;
  if (at == count) {
    next = forward ? 0 : count - 1;
  } else {
    next = forward ? (at + 1) % count : (at + count - 1) % count;
  }
  SetFocus(keys_[next].hwnd);
}

bool FormWindow::PreTranslate(const MSG& message) {
  // Watched here rather than in each key's own procedure: a subclass costs
  // every message to every key a look-up (under wine, a trip to its server).
  if (KeyIndexOf(message.hwnd) < keys_.size()) {
    const PointerChange change = PointerChangeOf(message);
    if (change != PointerChange::kNone) {
      PointerOver(message.hwnd, change == PointerChange::kOver);
    }
  }
  if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
    if (hints_ == nullptr && !pendingHints_.empty()) {
      CreateHints();
    }
    if (hints_ != nullptr) {
      auto relayed = message;
      SendMessageW(hints_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
  }
  return TranslateKey(message);
}

bool FormWindow::TranslateKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  const auto [control, alt, shift] = HeldModifiers();
  if (message.wParam == VK_TAB && !control && !alt) {
    MoveFocusInTabOrder(!shift);
    return true;
  }
  if (message.wParam == VK_RETURN && !control && !alt && !shift) {
    const std::size_t index = KeyIndexOf(GetFocus());
    const bool repeated = (message.lParam & (LPARAM{1} << 30)) != 0;
    if (index < keys_.size() && !repeated) {
      KeyClicked(index);
    }
    return index < keys_.size();
  }
  return false;
}

void FormWindow::KeyClicked(std::size_t index) {
  const FlowAction flow = layout_.keys[index].flow;
  if (flow != FlowAction::kNone) {
    flow_(flow);
  }
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      if (!painted_) {
        painted_ = true;
        const LRESULT result = Window::Handle(message, wParam, lParam);
        DrawKeysInFirstPaint();
        return result;
      }
      break;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      for (const Label& label : labels_) {
        if (label.hwnd == reinterpret_cast<HWND>(lParam)) {
          const HDC dc = reinterpret_cast<HDC>(wParam);
          SetTextColor(dc, label.colour);
          SetBkColor(dc, backgroundColour_);
          SetBkMode(dc, TRANSPARENT);
          return reinterpret_cast<LRESULT>(background_);
        }
      }
      break;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const std::size_t index = KeyIndexOf(item.hwndItem);
      if (index < keys_.size()) {
        DrawKey(item, LookOf(index, item.hwndItem));
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      // An owner-drawn button tells a second click soon after the first as
      // a double click, and that click only: it is a press all the same.
      if (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED) {
        const std::size_t index = KeyIndexOf(reinterpret_cast<HWND>(lParam));
        if (index < keys_.size()) {
          KeyClicked(index);
          return 0;
        }
      }
      break;
    case WM_TIMER: {
      const std::size_t index = static_cast<std::size_t>(wParam) - kFirstKeyId;
      if (wParam >= kFirstKeyId && index < keys_.size()) {
        KillTimer(hwnd(), wParam);
        // A real press that began meanwhile keeps the key down.
        if (GetCapture() != keys_[index].hwnd) {
          SetKeyDown(keys_[index].hwnd, false);
        }
        return 0;
      }
      break;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd(), focus)) {
          focus_ = focus;
        }
        // A box opened over the window takes the pointer's leaving into its
        // own message loop, past PreTranslate: the key would stay lit.
        if (hotKey_ != nullptr) {
          PointerOver(hotKey_, false);
        }
      } else if (!keys_.empty()) {
        SetFocus(focus_ != nullptr ? focus_ : keys_.front().hwnd);
      }
      return 0;
    case WM_SETFOCUS:
      if (!keys_.empty()) {
        SetFocus(focus_ != nullptr ? focus_ : keys_.front().hwnd);
      }
      return 0;
    case WM_CLOSE:
      flow_(closeAction_);
      return 0;
    case WM_DPICHANGED: {
      const auto& suggested = *reinterpret_cast<const RECT*>(lParam);
      ApplyDpi(HIWORD(wParam), {suggested.left, suggested.top});
      return 0;
    }
    case WM_THEMECHANGED:
      if (keyTheme_ != nullptr) {
        CloseThemeData(keyTheme_);
      }
      keyTheme_ = nullptr;
      keyThemeOpened_ = false;
      break;
    default:
      break;
  }
  return Window::Handle(message, wParam, lParam);
}

}  // namespace pesolab
