// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/win32_platform.h"

#include "calc/messages.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/input_box.h"
#include "win32/wide_text.h"

namespace pesolab {
namespace {

// Ctrl+C in a box over the main window copies the display, not the box.
LRESULT CALLBACK CopyDisplayInstead(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message.message == WM_KEYDOWN && message.wParam == 'C' &&
      GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
    const HWND box = GetAncestor(message.hwnd, GA_ROOT);
    const HWND owner = GetWindow(box, GW_OWNER);
    if (auto* display = dynamic_cast<DisplayWindow*>(Window::From(GetDlgItem(owner, kDisplayId)))) {
      SetClipboardText(box, display->Text());
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Installed on this thread for as long as it lives.
class CopyDisplayHook {
 public:
  CopyDisplayHook()
      : hook_(SetWindowsHookExW(WH_MSGFILTER, &CopyDisplayInstead, nullptr, GetCurrentThreadId())) {
  }
  CopyDisplayHook(const CopyDisplayHook&) = delete;
  CopyDisplayHook& operator=(const CopyDisplayHook&) = delete;
  ~CopyDisplayHook() {
    if (hook_ != nullptr) {
      UnhookWindowsHookEx(hook_);
    }
  }

 private:
  HHOOK hook_;
};

void ShowBox(HWND owner, std::string_view caption, std::string_view text, UINT icon) {
  MessageBoxW(owner, WideFromLatin1(text).c_str(), WideFromLatin1(caption).c_str(), MB_OK | icon);
}

// The program file's name without folder and extension, its first letter
// upper case and the others lower.
std::wstring ApplicationTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos) {
    name.resize(dot);
  }
  if (!name.empty()) {
    CharUpperBuffW(name.data(), 1);
    CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
  }
  return name;
}

}  // namespace

std::string_view Win32Platform::DisplayText() const {
  displayLatin1_ = Latin1FromWide(display_.Text());
  return displayLatin1_;
}

void Win32Platform::SetDisplayText(std::string_view text) {
  display_.SetText(WideFromLatin1(text));
}

void Win32Platform::ShowInfo(std::string_view text) {
  // A note to write a result down copies the result, not the note.
  if (messages::IsResultNote(text)) {
    const CopyDisplayHook hook;
    ShowBox(boxOwner_, messages::kInfoCaption, text, MB_ICONINFORMATION);
    return;
  }
  ShowBox(boxOwner_, messages::kInfoCaption, text, MB_ICONINFORMATION);
}

void Win32Platform::ShowError(std::string_view text) {
  ShowBox(boxOwner_, messages::kErrorCaption, text, MB_ICONERROR);
}

std::string Win32Platform::AskText(std::string_view caption, std::string_view prompt,
                                   std::string_view defaultText) {
  return Latin1FromWide(AskInBox(boxOwner_, WideFromLatin1(caption), WideFromLatin1(prompt),
                                 WideFromLatin1(defaultText)));
}

void ShowFaultBox(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), ApplicationTitle().c_str(), MB_OK | MB_ICONERROR);
}

void ShowProgramNote(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), WideFromLatin1(messages::kProgramCaption).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

}  // namespace pesolab
