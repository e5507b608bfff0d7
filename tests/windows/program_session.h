// SPDX-License-Identifier: GPL-3.0-or-later
// A running pesolab.exe seen from another process of the same desktop, as a
// user sees it: its windows found by their captions, its keys and display
// found where the shared layout puts them, its message and input boxes read
// and answered, and every write of its display (the display announces each
// one as a name change to accessibility clients).
//
//   ProgramSession session(L"pesolab.exe");
//   if (!session.Start()) ... session.problem()
//   session.Press(*FindKeyByName("H"), ClickWay::kMessage, answers);
//   session.events();  // "display \"H\"" ...
//   session.Close();   // the frame's close box; the exit code comes back
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/key_table.h"
#include "frontend/window_layouts.h"

namespace pesolab::windows_test {

// How a key is pressed: a BM_CLICK message, or a real mouse click (SendInput)
// at the middle of the key's rectangle on the screen.
enum class ClickWay { kMessage, kMouse };

// What the script says to an input box: the text to answer with, or nothing
// to cancel. Asked only when a box opens; no answer at all stops the script.
struct BoxAnswer {
  std::optional<std::string> utf8Text;  // nothing: Cancel
};
using AnswerSource = std::function<std::optional<BoxAnswer>()>;

// A key as the keyboard gives it (SendInput) to the window in front, with
// modifier (VK_CONTROL, or 0 for none) held.
void PressKeyCombination(WORD modifier, WORD key);

class ProgramSession {
 public:
  explicit ProgramSession(std::wstring commandLine);
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  // Starts the program and waits for its main window and every key of it.
  bool Start();

  // Presses a calculator key and handles every box it opens until the key's
  // work is done. False when a box could not be answered (answers ran out):
  // the box is then cancelled and the session should end.
  bool Press(const CalculatorKey& key, ClickWay way, const AnswerSource& answers);

  // Types one character: a WM_CHAR through the program's message queue, as
  // the keyboard gives it. Where the character shows (it presses or joins a
  // key), waits until the display or a box shows it, boxes handled as for
  // Press; a character that only waits for the next one is not waited for.
  bool Type(char32_t character, bool shows, const AnswerSource& answers);

  // Closes the main window through its frame; the program's exit code.
  std::optional<DWORD> Close();

  // The transcript lines seen so far ("display ...", "info ...", "ask ...").
  std::vector<std::string>& events() { return events_; }
  // What went wrong in the driver's eyes (no window, a timeout); empty if nothing.
  const std::string& problem() const { return problem_; }

  HWND mainWindow() const { return main_; }
  // A top-level window of the program with exactly this caption (Latin-1), or null.
  HWND FindWindowByCaption(std::string_view latin1Caption) const;
  // A key of a window by its layout, found at the layout's place; null if none.
  HWND FindKey(HWND window, const WindowLayout& layout, const KeyLayout& key) const;
  // The program's client-area scale (1 at 96 dpi, 2 at 192).
  int scale() const { return scale_; }
  DWORD processId() const { return process_.dwProcessId; }

  // Waits until no box is open and the program is idle again; handles boxes.
  bool Settle(const AnswerSource& answers);

  // Clicks a button without waiting for its work (a BM_CLICK posted).
  void PostClick(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }
  // The program's top-level window of that caption, once it shows; null after a while.
  HWND WaitForWindow(std::string_view latin1Caption);
  // The program's open message or input box, once one shows; null after a while.
  HWND WaitForBox();
  // Ends the program's box as its Cancel (or only) button does.
  void DismissBox(HWND box);

  // The display's text in Latin-1 (every character of the window text is
  // U+0000 to U+00FF; any other counts as '?').
  std::string DisplayLatin1() const;

  // Called by the accessibility hook for a name change of any window.
  void OnNameChange(HWND window);

 private:
  bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs);
  // After input that goes through the message queue: waits until it shows
  // (a display write or a box), then until the program is idle.
  bool AwaitEffect(const AnswerSource& answers, DWORD timeoutMs);
  void PumpMessages();
  HWND OpenBox() const;
  bool HandleBox(HWND box, const AnswerSource& answers);
  void Fail(std::string what);
  void Event(std::string_view kind, std::string_view latin1);

  std::wstring commandLine_;
  PROCESS_INFORMATION process_{};
  HWINEVENTHOOK hook_ = nullptr;
  HWND main_ = nullptr;
  HWND display_ = nullptr;
  int scale_ = 1;
  std::map<std::string_view, HWND> keys_;  // by control name
  std::vector<std::string> events_;
  std::string problem_;
};

}  // namespace pesolab::windows_test
