// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_form.h"

#include <utility>

#include "frontend/key_work.h"
#include "win32/clipboard.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

// How long a key the keyboard reached shows as pressed.
constexpr UINT kPressedLookMs = 100;

enum MenuCommand : UINT { kCopy = 1, kHistory };

}  // namespace

TPesolabForm001::TPesolabForm001(const DistributorTexts& texts, char decimalMark, Flow flow,
                                 Events events)
    : FormWindow(MainWindowLayout(), texts, FlowAction::kEndProgram, std::move(flow)),
      events_(std::move(events)),
      display_(hwnd(), *MainWindowLayout().display),
      platform_(display_, hwnd()),
      watch_(platform_,
             [this](const ResultRow& row) {
               // The note box takes the focus: the display's name tells a
               // screen reader the result while the box is open.
               display_.Announce(WideFromLatin1(row.result));
               if (events_.resultShown) {
                 events_.resultShown(row);
               }
             }),
      calculator_(watch_, decimalMark),
      input_(calculator_, watch_) {
  // The base places it again whenever the dots per inch change.
  PlaceOwnControls();
}

void TPesolabForm001::PlaceOwnControls() {
  display_.Place(dpi(), Font(layout().display->font));
}

void TPesolabForm001::UseAccessibleNames(const AccessibleNames& names) {
  FormWindow::UseAccessibleNames(names);
  display_.UseAccessibleNames(names);
}

void TPesolabForm001::KeyClicked(std::size_t index) {
  const KeyLayout& key = layout().keys[index];
  if (key.key != nullptr) {
    // A click stays silent even where it changes nothing.
    Press(*key.key);
    return;
  }
  FormWindow::KeyClicked(index);
}

void TPesolabForm001::Press(const CalculatorKey& key) {
  Run([this, &key] { return input_.Press(key); });
}

TypedResult TPesolabForm001::Run(const std::function<TypedResult()>& work) {
  return RunKeyWork(watch_, work, [this](std::string_view fault) {
    ShowFaultBox(hwnd(), WideFromLatin1(fault));
  });
}

void TPesolabForm001::Answer(const TypedResult& result) {
  if (result.effect == TypedEffect::kBeep) {
    MessageBeep(MB_OK);
    return;
  }
  ShowPressed(result.key);
}

void TPesolabForm001::ShowPressed(const CalculatorKey* key) {
  if (key == nullptr) {
    return;
  }
  // Pressed without a click: the focus stays where it was.
  for (std::size_t index = 0; index < layout().keys.size(); ++index) {
    if (layout().keys[index].key == key) {
      ShowKeyPressed(index, kPressedLookMs);
      return;
    }
  }
}

bool TPesolabForm001::TranslateKey(const MSG& message) {
  if (message.message == WM_CHAR) {
    return TypeCharacter(static_cast<wchar_t>(message.wParam));
  }
  if (message.message != WM_KEYDOWN) {
    return FormWindow::TranslateKey(message);
  }
  const WPARAM key = message.wParam;
  const auto [control, alt, shift] = HeldModifiers();
  if ((control && !alt && key == 'C') || (control && !shift && key == VK_INSERT)) {
    CopyDisplay();
  } else if ((control && !alt && key == 'V') || (shift && !control && key == VK_INSERT)) {
    PasteFormula();
  } else if (control && !alt && !shift && key == 'H') {
    events_.historyRequested();
  } else if (key == VK_ESCAPE && !control && !alt) {
    Answer(Run([this] { return input_.Escape(); }));
  } else if (key == VK_BACK && !control && !alt) {
    Answer(Run([this] { return input_.Backspace(); }));
  } else {
    return FormWindow::TranslateKey(message);
  }
  return true;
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
  // Control characters (Tab, Return and the like) are not typing, and Space
  // belongs to the focused key.
  if (character < 0x20 || character == 0x7F || character == U' ') {
    return false;
  }
  Answer(Run([this, character] { return input_.Type(character); }));
  return true;
}

void TPesolabForm001::CopyDisplay() {
  SetClipboardText(hwnd(), display_.Text());
}

void TPesolabForm001::PasteFormula() {
  const std::string text = Utf8FromWide(ClipboardText(hwnd()));
  const TypedResult pasted = Run([this, &text] { return input_.Paste(text); });
  if (!pasted.refusal.empty()) {
    ShowProgramNote(hwnd(), WideFromUtf8(pasted.refusal));
  } else {
    Answer(pasted);
  }
}

void TPesolabForm001::ShowDisplayMenu(LPARAM place) {
  POINT at{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
  if (place == -1) {
    // From the keyboard: at the display's corner.
    at = {0, 0};
    ClientToScreen(display_.hwnd(), &at);
  }
  const HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kCopy, L"Copiar");
  AppendMenuW(menu, MF_STRING, kHistory, L"Histórico...");
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd(), nullptr));
  DestroyMenu(menu);
  if (chosen == kCopy) {
    CopyDisplay();
  } else if (chosen == kHistory) {
    events_.historyRequested();
  }
}

LRESULT TPesolabForm001::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSCREENREADER) {
    events_.screenReaderStarted();
  }
  if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == display_.hwnd()) {
    ShowDisplayMenu(lParam);
    return 0;
  }
  return FormWindow::Handle(message, wParam, lParam);
}

}  // namespace pesolab
