// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_form.h"

#include <utility>

#include "frontend/formula_paste.h"
#include "frontend/key_work.h"
#include "win32/clipboard.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

// How long a key the keyboard reached shows as pressed.
constexpr UINT kPressedLookMs = 100;

// The display's menu. An entry with a key is also Ctrl with that key, from
// anywhere in the window; the menu shows it.
enum class MenuAction : UINT { kCopy = 1, kMgToMmol, kMmolToMg, kHistory };
struct MenuEntry {
  MenuAction action;
  wchar_t ctrlKey;  // 0 for none
  void (TPesolabForm001::*act)();
};
constexpr MenuEntry kDisplayMenu[] = {
    {MenuAction::kCopy, 0, &TPesolabForm001::CopyDisplay},
    {MenuAction::kMgToMmol, L'M', &TPesolabForm001::PressMgToMmol},
    {MenuAction::kMmolToMg, L'G', &TPesolabForm001::PressMmolToMg},
    {MenuAction::kHistory, L'H', &TPesolabForm001::ShowHistory},
};

// A conversion's entry is captioned as its key.
std::wstring MenuText(const MenuEntry& entry) {
  std::wstring text;
  switch (entry.action) {
    case MenuAction::kCopy:
      text = L"Copiar";
      break;
    case MenuAction::kMgToMmol:
      text = WideFromLatin1(CommandKey(KeyKind::kMgToMmol).caption);
      break;
    case MenuAction::kMmolToMg:
      text = WideFromLatin1(CommandKey(KeyKind::kMmolToMg).caption);
      break;
    case MenuAction::kHistory:
      text = L"Histórico...";
      break;
  }
  if (entry.ctrlKey != 0) {
    text += L"\tCtrl+";
    text += entry.ctrlKey;
  }
  return text;
}

const MenuEntry* EntryOfShortcut(WPARAM key) {
  for (const MenuEntry& entry : kDisplayMenu) {
    if (entry.ctrlKey != 0 && key == static_cast<WPARAM>(entry.ctrlKey)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

TPesolabForm001::TPesolabForm001(const DistributorTexts& texts, char decimalMark, Flow flow,
                                 Events events)
    : FormWindow(MainWindowLayout(), texts, FlowAction::kEndProgram, std::move(flow)),
      events_(std::move(events)),
      display_(hwnd(), *MainWindowLayout().display),
      pendingLine_(hwnd(), MainWindowLayout().display->box),
      platform_(display_, hwnd()),
      watch_(platform_,
             [this](const ResultRow& row) {
               // The display's name is the result already, told when written.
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
  pendingLine_.Place(dpi());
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
  pendingLine_.Show(input_.PendingLine(), {});
  display_.ShowEnd(false);
}

TypedResult TPesolabForm001::Run(const std::function<TypedResult()>& work) {
  return RunKeyWork(watch_, work, [this](std::string_view fault) {
    ShowFaultBox(hwnd(), WideFromLatin1(fault));
  });
}

void TPesolabForm001::Answer(const TypedResult& result) {
  // A refused formula shows as a note: its start, where the mark is.
  if (input_.HasRefusal()) {
    pendingLine_.Show({}, input_.PendingLine());
  } else {
    pendingLine_.Show(input_.PendingLine(), result.note);
  }
  display_.ShowEnd(input_.Typing());
  if (!result.refusal.empty()) {
    MessageBeep(MB_OK);
    ShowProgramNote(hwnd(), WideFromUtf8(result.refusal));
    return;
  }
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

bool TPesolabForm001::TypingKeyOnKey(const MSG& message) {
  const auto [control, alt, shift] = HeldModifiers();
  if (message.wParam == VK_TAB) {
    // The focus moves: from now on Enter and Space press the key it reaches.
    input_.EndTyping();
    return false;
  }
  if (!input_.Typing() || control || alt || shift) {
    return false;
  }
  if (message.wParam == VK_RETURN) {
    if ((message.lParam & (LPARAM{1} << 30)) == 0) {
      Answer(Run([this] { return input_.Enter(); }));
    }
    return true;
  }
  if (message.wParam == VK_SPACE) {
    // A blank keys nothing: it must not press the focused key in the middle
    // of a formula.
    spaceTaken_ = true;
    Answer(Run([this] { return input_.Type(U' '); }));
    return true;
  }
  return false;
}

bool TPesolabForm001::TranslateKey(const MSG& message) {
  if (message.message == WM_CHAR) {
    return TypeCharacter(static_cast<wchar_t>(message.wParam));
  }
  if (message.message == WM_KEYUP && message.wParam == VK_SPACE && spaceTaken_) {
    spaceTaken_ = false;
    return true;
  }
  if (message.message != WM_KEYDOWN) {
    return FormWindow::TranslateKey(message);
  }
  if (TypingKeyOnKey(message)) {
    return true;
  }
  const WPARAM key = message.wParam;
  const auto [control, alt, shift] = HeldModifiers();
  const MenuEntry* entry = control && !alt && !shift ? EntryOfShortcut(key) : nullptr;
  if ((control && !alt && key == 'C') || (control && !shift && key == VK_INSERT)) {
    CopyDisplay();
  } else if ((control && !alt && key == 'V') || (shift && !control && key == VK_INSERT)) {
    PasteFormula();
  } else if (entry != nullptr) {
    (this->*entry->act)();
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
  const std::wstring text = display_.Text();
  if (text.empty()) {
    // Nothing to copy: what the clipboard holds stays.
    MessageBeep(MB_OK);
    return;
  }
  SetClipboardText(hwnd(), text);
}

void TPesolabForm001::PasteFormula() {
  const std::wstring text = ClipboardText(hwnd());
  // What is too large to be a formula is refused unconverted.
  if (text.size() > kMaxPasteBytes) {
    TypedResult refused;
    refused.refusal = PasteTooLargeMessage();
    Answer(refused);
    return;
  }
  const std::string utf8 = Utf8FromWide(text);
  Answer(Run([this, &utf8] { return input_.Paste(utf8); }));
}

void TPesolabForm001::ShowDisplayMenu(LPARAM place) {
  POINT at{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
  if (place == -1) {
    // From the keyboard: at the display's corner.
    at = {0, 0};
    ClientToScreen(display_.hwnd(), &at);
  }
  const HMENU menu = CreatePopupMenu();
  for (const MenuEntry& entry : kDisplayMenu) {
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.action), MenuText(entry).c_str());
  }
  const auto chosen = static_cast<MenuAction>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd(), nullptr));
  DestroyMenu(menu);
  for (const MenuEntry& entry : kDisplayMenu) {
    if (entry.action == chosen) {
      (this->*entry.act)();
    }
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
