// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/program_session.h"

#include <atomic>
#include <thread>
#include <utility>

#include "calc/messages.h"
#include "text/json_string.h"
#include "text/latin1.h"
#include "text/utf16.h"

namespace pesolab::windows_test {
namespace {

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kKeyTimeoutMs = 20000;
// A real click on a key that changes nothing shows nothing: waited for this long.
constexpr DWORD kSilentKeyMs = 3000;
// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

// The accessibility hook calls a plain function without context: the one
// session of this thread that listens.
thread_local ProgramSession* listeningSession = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (listeningSession != nullptr && object == OBJID_WINDOW && child == CHILDID_SELF) {
    listeningSession->OnNameChange(window);
  }
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// A window's text through WM_GETTEXT, which works across processes for the
// system's controls; the program answers while it waits for input.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) {
    return {};
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_NORMAL, 5000, &copied);
  text.resize(copied);
  return text;
}

// The system's wide strings are UTF-16; what Latin-1 lacks reads as "?", as
// the program itself takes it.
std::string WideToLatin1(std::wstring_view wide) {
  return Utf16ToLatin1(std::u16string(wide.begin(), wide.end()), '?');
}

std::wstring Latin1ToWide(std::string_view latin1) {
  const std::u16string utf16 = Latin1ToUtf16(latin1);
  return {utf16.begin(), utf16.end()};
}

std::wstring Utf8ToWide(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return {utf16.begin(), utf16.end()};
}

struct ChildSearch {
  RECT wanted;
  HWND found = nullptr;
};

// The child whose rectangle, in its parent's client coordinates, is wanted.
HWND ChildAt(HWND parent, const RECT& wanted) {
  ChildSearch search{wanted};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<ChildSearch*>(data);
        RECT box;
        GetWindowRect(child, &box);
        MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
        if (EqualRect(&box, &search.wanted)) {
          search.found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT Scaled(const Box& box, int scale) {
  return {box.left * scale, box.top * scale, (box.left + box.width) * scale,
          (box.top + box.height) * scale};
}

struct TopLevelSearch {
  DWORD processId;
  std::function<bool(HWND)> wanted;
  HWND found = nullptr;
};

// The first top-level window of the process that wanted takes. A box is
// made before its loop starts, and shown, its texts in, once that loop
// first waits: it counts from the start, shown or not.
HWND FindTopLevel(DWORD processId, std::function<bool(HWND)> wanted) {
  TopLevelSearch search{processId, std::move(wanted)};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<TopLevelSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search.processId && search.wanted(window)) {
          search.found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FirstChildOfClass(HWND parent, const wchar_t* className) {
  return FindWindowExW(parent, nullptr, className, nullptr);
}

// The pointer moved there first, and seen there, so that the press and the
// release land where they are meant to.
void ClickOnScreen(POINT where) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  auto input = [&](DWORD flags) {
    INPUT one = {};
    one.type = INPUT_MOUSE;
    one.mi.dx = (where.x * 65536 + width / 2) / width;
    one.mi.dy = (where.y * 65536 + height / 2) / height;
    one.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return one;
  };
  INPUT move = input(0);
  SendInput(1, &move, sizeof(INPUT));
  for (int i = 0; i < 500; ++i) {
    POINT at;
    GetCursorPos(&at);
    if (at.x == where.x && at.y == where.y) {
      break;
    }
    Sleep(2);
  }
  INPUT click[2] = {input(MOUSEEVENTF_LEFTDOWN), input(MOUSEEVENTF_LEFTUP)};
  SendInput(2, click, sizeof(INPUT));
}

std::wstring Utf16Units(char32_t character) {
  if (character < 0x10000) {
    return std::wstring(1, static_cast<wchar_t>(character));
  }
  const char32_t offset = character - 0x10000;
  return {static_cast<wchar_t>(0xD800 + (offset >> 10)),
          static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
}

}  // namespace

void PressKeyCombination(WORD modifier, WORD key) {
  std::vector<INPUT> inputs;
  const auto add = [&inputs](WORD virtualKey, DWORD flags) {
    INPUT one = {};
    one.type = INPUT_KEYBOARD;
    one.ki.wVk = virtualKey;
    one.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    one.ki.dwFlags = flags;
    inputs.push_back(one);
  };
  if (modifier != 0) {
    add(modifier, 0);
  }
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (modifier != 0) {
    add(modifier, KEYEVENTF_KEYUP);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

ProgramSession::ProgramSession(std::wstring commandLine) : commandLine_(std::move(commandLine)) {}

ProgramSession::~ProgramSession() {
  if (hook_ != nullptr) {
    UnhookWinEvent(hook_);
  }
  if (listeningSession == this) {
    listeningSession = nullptr;
  }
  if (process_.hProcess != nullptr) {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
}

bool ProgramSession::Start() {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // wine on a busy machine now and then fails to make a process at all
  // (error 1359): that start is tried again, the program has not run.
  bool started = false;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    std::wstring command = commandLine_;
    started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process_) != FALSE;
    if (!started) {
      Sleep(500);
    }
  }
  if (!started) {
    Fail("the program does not start (error " + std::to_string(GetLastError()) + ")");
    return false;
  }
  const WindowLayout& layout = MainWindowLayout();
  if (!WaitUntil([&] { return (main_ = FindWindowByCaption(layout.caption)) != nullptr; },
                 kStartTimeoutMs)) {
    Fail("no main window \"" + Latin1ToUtf8(layout.caption) + "\"");
    return false;
  }
  RECT client;
  GetClientRect(main_, &client);
  scale_ = client.right / layout.clientSize.width;
  if (scale_ < 1 || client.right != layout.clientSize.width * scale_ ||
      client.bottom != layout.clientSize.height * scale_) {
    Fail("the main window's client area is " + std::to_string(client.right) + "x" +
         std::to_string(client.bottom) + ", not the layout's at any whole scale");
    return false;
  }
  listeningSession = this;
  hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnWinEvent,
                          process_.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
  display_ = ChildAt(main_, Scaled(layout.display->box, scale_));
  if (display_ == nullptr) {
    Fail("no display at the layout's place");
    return false;
  }
  for (const KeyLayout& key : layout.keys) {
    HWND found = FindKey(main_, layout, key);
    if (found == nullptr) {
      Fail("no key " + std::string(key.control) + " at the layout's place");
      return false;
    }
    keys_[key.control] = found;
  }
  return true;
}

HWND ProgramSession::FindWindowByCaption(std::string_view latin1Caption) const {
  const std::wstring wanted = Latin1ToWide(latin1Caption);
  return FindTopLevel(process_.dwProcessId, [&wanted](HWND window) {
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    return IsWindowVisible(window) && wanted == caption && ClassOf(window) != L"#32770";
  });
}

HWND ProgramSession::FindKey(HWND window, const WindowLayout& layout, const KeyLayout& key) const {
  (void)layout;
  HWND found = ChildAt(window, Scaled(key.box, scale_));
  return found != nullptr && ClassOf(found) == L"Button" ? found : nullptr;
}

std::string ProgramSession::DisplayLatin1() const {
  return WideToLatin1(TextOf(display_));
}

void ProgramSession::OnNameChange(HWND window) {
  if (window == display_) {
    Event("display", DisplayLatin1());
  }
}

bool ProgramSession::Press(const CalculatorKey& key, ClickWay way, const AnswerSource& answers) {
  HWND button = keys_.at(key.control);
  events_.push_back([&] {
    std::string line = "key ";
    AppendLatin1AsJsonString(line, key.caption);
    return line;
  }());
  if (way == ClickWay::kMouse) {
    RECT box;
    GetWindowRect(button, &box);
    SetForegroundWindow(main_);
    ClickOnScreen({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    return AwaitEffect(answers, kSilentKeyMs);
  }
  // BM_CLICK returns when the key's handler has, boxes and all: sent from a
  // thread of its own while this one reads and answers the boxes.
  std::atomic<bool> done = false;
  std::thread clicker([button, &done] {
    SendMessageW(button, BM_CLICK, 0, 0);
    done = true;
  });
  bool answered = true;
  const bool finished = WaitUntil(
      [&] {
        if (HWND box = OpenBox()) {
          answered = HandleBox(box, answers) && answered;
        }
        return done.load();
      },
      kKeyTimeoutMs);
  if (!finished) {
    Fail("the key " + std::string(key.control) + " did not finish");
    TerminateProcess(process_.hProcess, 98);
  }
  clicker.join();
  PumpMessages();
  return finished && answered;
}

bool ProgramSession::Type(char32_t character, bool shows, const AnswerSource& answers) {
  for (const wchar_t unit : Utf16Units(character)) {
    PostMessageW(main_, WM_CHAR, unit, 1);
  }
  // Queued messages keep their order: one that shows nothing needs no wait.
  return !shows || AwaitEffect(answers, kKeyTimeoutMs);
}

bool ProgramSession::AwaitEffect(const AnswerSource& answers, DWORD timeoutMs) {
  const std::size_t seen = events_.size();
  WaitUntil([&] { return events_.size() > seen || OpenBox() != nullptr; }, timeoutMs);
  return Settle(answers);
}

bool ProgramSession::Settle(const AnswerSource& answers) {
  // A sent message is answered when the program next waits for messages:
  // in a box's loop (the box made by then) or idle, the work done.
  bool answered = true;
  for (;;) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, kKeyTimeoutMs, &ignored)) {
      Fail("the program did not come back to waiting for input");
      return false;
    }
    PumpMessages();
    HWND box = OpenBox();
    if (box == nullptr) {
      return answered;
    }
    answered = HandleBox(box, answers) && answered;
  }
}

HWND ProgramSession::WaitForWindow(std::string_view latin1Caption) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindWindowByCaption(latin1Caption)) != nullptr; }, kKeyTimeoutMs);
  return found;
}

HWND ProgramSession::WaitForBox() {
  HWND found = nullptr;
  WaitUntil([&] { return (found = OpenBox()) != nullptr && IsWindowVisible(found) != FALSE; },
            kKeyTimeoutMs);
  return found;
}

void ProgramSession::DismissBox(HWND box) {
  const int button = GetDlgItem(box, IDCANCEL) != nullptr ? IDCANCEL : IDOK;
  SendMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
  WaitUntil([box] { return !IsWindow(box); }, kKeyTimeoutMs);
}

HWND ProgramSession::OpenBox() const {
  return FindTopLevel(process_.dwProcessId,
                      [](HWND window) { return ClassOf(window) == L"#32770"; });
}

bool ProgramSession::HandleBox(HWND box, const AnswerSource& answers) {
  // Shown once its texts are in, when its loop first waits.
  WaitUntil([box] { return IsWindowVisible(box) != FALSE || !IsWindow(box); }, kKeyTimeoutMs);
  // The display written before the box opened comes first.
  PumpMessages();
  wchar_t captionText[256] = {};
  GetWindowTextW(box, captionText, 256);
  const std::string caption = WideToLatin1(captionText);
  bool answered = true;
  if (HWND edit = FirstChildOfClass(box, L"Edit")) {
    std::string line = "ask ";
    AppendLatin1AsJsonString(line, caption);
    line += ' ';
    AppendLatin1AsJsonString(line, WideToLatin1(TextOf(FirstChildOfClass(box, L"Static"))));
    line += ' ';
    AppendLatin1AsJsonString(line, WideToLatin1(TextOf(edit)));
    events_.push_back(line);
    const std::optional<BoxAnswer> answer = answers();
    if (answer && answer->utf8Text) {
      // The whole text at once, as a paste gives it; the edit line's own
      // limit is for typing.
      const std::wstring text = Utf8ToWide(*answer->utf8Text);
      SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      Event("answer", WideToLatin1(TextOf(edit)));
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    } else {
      if (answer) {
        events_.emplace_back("cancel");
      }
      answered = answer.has_value();
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDCANCEL)));
    }
  } else {
    const std::string text = WideToLatin1(TextOf(GetDlgItem(box, kMessageBoxTextId)));
    const std::string_view kind = caption == messages::kInfoCaption    ? "info"
                                  : caption == messages::kErrorCaption ? "error"
                                                                       : "fault";
    Event(kind, text);
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
  // Gone before anything else is looked at: the same box is not read twice.
  WaitUntil([box] { return !IsWindow(box); }, kKeyTimeoutMs);
  return answered;
}

std::optional<DWORD> ProgramSession::Close() {
  if (HWND box = OpenBox()) {
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (WaitForSingleObject(process_.hProcess, kStartTimeoutMs) != WAIT_OBJECT_0) {
    Fail("the program did not end after its main window was closed");
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

bool ProgramSession::WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (!done()) {
    if (GetTickCount64() > end) {
      return false;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    PumpMessages();
  }
  return true;
}

void ProgramSession::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageW(&message);
  }
}

void ProgramSession::Fail(std::string what) {
  if (problem_.empty()) {
    problem_ = std::move(what);
  }
}

void ProgramSession::Event(std::string_view kind, std::string_view latin1) {
  std::string line(kind);
  line += ' ';
  AppendLatin1AsJsonString(line, latin1);
  events_.push_back(std::move(line));
}

}  // namespace pesolab::windows_test
