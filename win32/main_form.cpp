// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_form.h"

#include <utility>

#include "frontend/formula_paste.h"
#include "frontend/window_flow.h"
#include "win32/clipboard.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

KeyName NameOf(WPARAM key) {
  if (key >= 'A' && key <= 'Z') {
    return KeyName::kLetter;
  }
  switch (key) {
    case VK_RETURN:
      return KeyName::kEnter;
    case VK_SPACE:
      return KeyName::kSpace;
    case VK_TAB:
      return KeyName::kTab;
    case VK_BACK:
      return KeyName::kBackspace;
    case VK_ESCAPE:
      return KeyName::kEscape;
    case VK_INSERT:
      return KeyName::kInsert;
    default:
      return KeyName::kOther;
  }
}

KeyStroke StrokeOf(const MSG& message) {
  const auto [control, alt, shift] = HeldModifiers();
  KeyStroke stroke;
  stroke.name = NameOf(message.wParam);
  if (stroke.name == KeyName::kLetter) {
    stroke.letter = static_cast<char>(message.wParam);
  }
  stroke.control = control;
  stroke.alt = alt;
  stroke.shift = shift;
  // Bit 30: the key was down already.
  stroke.repeat = (message.lParam & (LPARAM{1} << 30)) != 0;
  return stroke;
}

}  // namespace

TPesolabForm001::TPesolabForm001(const DistributorTexts& texts, char decimalMark, Flow flow,
                                 Events events)
    : FormWindow(MainWindowLayout(), texts, WindowFlow::CloseAction(ProgramWindow::kMain),
                 std::move(flow)),
      events_(std::move(events)),
      display_(hwnd(), *MainWindowLayout().display),
      pendingLine_(hwnd()),
      platform_(display_, hwnd()),
      controller_(platform_, *this, decimalMark) {
  // The base places it again whenever the dots per inch change.
  PlaceOwnControls();
}

void TPesolabForm001::PlaceOwnControls() {
  display_.Place(dpi(), Font(layout().display->font));
  pendingLine_.Place(dpi());
}

void TPesolabForm001::UseAccessibleNames(const AccessibleNames& names) {
  FormWindow::UseAccessibleNames(names);
  display_.UseAccessibleNames(names);
}

void TPesolabForm001::KeyClicked(std::size_t index) {
  controller_.Click(layout().keys[index]);
}

bool TPesolabForm001::TranslateKey(const MSG& message) {
  if (message.message == WM_CHAR) {
    return TypeCharacter(static_cast<wchar_t>(message.wParam));
  }
  if (message.message == WM_KEYUP && controller_.KeyReleased(StrokeOf(message))) {
    return true;
  }
  if (message.message == WM_KEYDOWN && controller_.Key(StrokeOf(message))) {
    return true;
  }
  return FormWindow::TranslateKey(message);
}

bool TPesolabForm001::TypeCharacter(wchar_t unit) {
  const auto utf16 = static_cast<char16_t>(unit);
  if (IsHighSurrogate(utf16)) {
    highSurrogate_ = utf16;
    return true;
  }
  char32_t character = utf16;
  if (IsLowSurrogate(utf16)) {
    if (highSurrogate_ == 0) {
      return false;
    }
    character = JoinSurrogates(highSurrogate_, utf16);
  }
  highSurrogate_ = 0;
  return controller_.Type(character);
}

void TPesolabForm001::ShowDisplayMenu(LPARAM place) {
  POINT at{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
  if (place == -1) {
    // From the keyboard: at the display's corner.
    at = {0, 0};
    ClientToScreen(display_.hwnd(), &at);
  }
  const HMENU menu = CreatePopupMenu();
  const auto entries = DisplayMenu();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const DisplayMenuEntry& entry = entries[index];
    if (!controller_.Offers(entry.action)) {
      continue;
    }
    std::wstring text = WideFromUtf8(entry.text);
    if (entry.shortcut != 0) {
      text += L"\tCtrl+";
      text += static_cast<wchar_t>(entry.shortcut);
    }
    AppendMenuW(menu, MF_STRING, index + 1, text.c_str());
  }
  const auto chosen = static_cast<std::size_t>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd(), nullptr));
  DestroyMenu(menu);
  if (chosen >= 1 && chosen <= entries.size()) {
    controller_.Choose(entries[chosen - 1].action);
  }
}

void TPesolabForm001::Beep() {
  MessageBeep(MB_OK);
}

void TPesolabForm001::ShowKeyPressed(const CalculatorKey& key, int milliseconds) {
  // Pressed without a click: the focus stays where it was.
  for (std::size_t index = 0; index < layout().keys.size(); ++index) {
    if (layout().keys[index].key == &key) {
      FormWindow::ShowKeyPressed(index, static_cast<UINT>(milliseconds));
      return;
    }
  }
}

void TPesolabForm001::ShowPendingLine(std::string_view pending, std::string_view note,
                                      bool typing) {
  pendingLine_.Show(pending, note);
  display_.ShowEnd(typing);
}

void TPesolabForm001::ShowRefusal(std::string_view text) {
  ShowProgramNote(hwnd(), WideFromUtf8(text));
}

void TPesolabForm001::ShowFault(std::string_view text) {
  ShowFaultBox(hwnd(), WideFromLatin1(text));
}

void TPesolabForm001::WriteClipboard(std::string_view utf8) {
  SetClipboardText(hwnd(), WideFromUtf8(utf8));
}

std::optional<std::string> TPesolabForm001::ReadClipboard() {
  const std::wstring text = ClipboardText(hwnd());
  // What is too large to be a formula is refused unconverted.
  if (text.size() > kMaxPasteBytes) {
    return std::nullopt;
  }
  return Utf8FromWide(text);
}

bool TPesolabForm001::Has(MainAction action) const {
  return (action == MainAction::kHistory && events_.historyRequested) ||
         (action == MainAction::kLab && events_.labRequested);
}

void TPesolabForm001::Open(MainAction action) {
  if (action == MainAction::kHistory) {
    events_.historyRequested();
  } else if (action == MainAction::kLab) {
    events_.labRequested();
  }
}

void TPesolabForm001::RunFlow(FlowAction action) {
  FormWindow::RunFlow(action);
}

void TPesolabForm001::ResultShown(const ResultRow& row) {
  // The display's name is the result already, told when written.
  if (events_.resultShown) {
    events_.resultShown(row);
  }
}

LRESULT TPesolabForm001::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSCREENREADER) {
    events_.screenReaderStarted();
  }
  if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == pendingLine_.hwnd()) {
    return pendingLine_.Colours(reinterpret_cast<HDC>(wParam));
  }
  if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == display_.hwnd()) {
    ShowDisplayMenu(lParam);
    return 0;
  }
  return FormWindow::Handle(message, wParam, lParam);
}

}  // namespace pesolab
