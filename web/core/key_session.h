// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator as the page drives it: a click, a typed character,
// Backspace or a pasted formula goes in (through the typed-input rules the
// desktop program follows), and what the display and the boxes show comes
// out as events. A box holds the rest of its key until the page answers it,
// so the steps keep their order.
//
// A browser cannot wait inside a call, so a key runs until it meets a box
// that has no answer yet and stops there; each answer runs the key again
// from the state it started on, with the answers so far, up to the next box.
// The calculator is deterministic, so every run repeats the same steps: each
// run's events are compared with those already handed out, and only what
// comes after them is new. The events carry UTF-8, as everything leaving the
// core does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/platform.h"
#include "frontend/main_window.h"
#include "frontend/platform_event.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"

namespace pesolab {

// The main window's controller runs each piece of work; the session is its
// platform, and its host only for the results: the page draws the rest from
// what the session tells (Beeped, ReachedKey, Note, PendingText).
class KeySession : private Platform, private MainWindowHost {
 public:
  explicit KeySession(char decimalMark);
  KeySession(const KeySession&) = delete;
  KeySession& operator=(const KeySession&) = delete;
  ~KeySession() override = default;

  // Each starts its work; refused (false, nothing happens) while a box is open.
  // Work that fails with an exception (memory running out, say) leaves the
  // session as it was before it, and the exception goes on to the caller;
  // so does an answer's.
  bool Press(const CalculatorKey& key);  // a click
  bool Type(char32_t character);
  bool Backspace();
  bool Enter();   // after typing; otherwise the page presses the focused key
  bool Escape();  // drops the pending text, or "Limpar"
  bool Paste(std::string_view utf8Text);
  // The focus moved to another key: Enter presses it again.
  void EndTyping() { controller_.EndTyping(); }

  // Closes the open box: OK, with the edited text for the input box, or
  // Cancel (nullopt), which a message box takes as OK. False without a box.
  bool Answer(std::optional<std::string> editedText);

  bool BoxOpen() const { return pending_.has_value(); }
  // What happened since the last call, in order; while a box is open the
  // last one is that box.
  std::vector<PlatformEvent> TakeEvents();
  // The results shown since the last call, as the history records them
  // (without their time), each once however often its key is run again.
  std::vector<ResultRow> TakeResults();
  // How the last finished work ended: a beep to signal, the key to show pressed.
  bool Beeped() const { return finished_.effect == TypedEffect::kBeep; }
  const CalculatorKey* ReachedKey() const { return finished_.key; }
  // UTF-8: why the last work beeped, shown beside the display; may be empty.
  const std::string& Note() const { return finished_.note; }
  // UTF-8: typed but not keyed yet (TypedInput::PendingText).
  const std::string& PendingText() const { return controller_.PendingText(); }
  // UTF-8: the line beside the display (TypedInput::PendingLine).
  std::string PendingLine() const { return controller_.PendingLine(); }
  bool HasRefusal() const { return controller_.HasRefusal(); }
  bool Typing() const { return controller_.Typing(); }

  const std::string& display() const { return display_; }
  const CalcState& state() const { return controller_.calculator().state(); }

  // Runs at every step the calculator takes through the session (each
  // display write and box): where a test makes the work fail midway.
  void SetStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }

 private:
  using Work = MainWindowController::KeyWork;
  // Where a work starts from, and starts again from at each answer.
  struct Snapshot {
    MainWindowController::Snapshot controller;
    std::string display;
  };
  struct PendingWork {
    Work work;
    Snapshot start;
    std::vector<std::optional<std::string>> answers;
    std::vector<PlatformEvent> handedOut;  // this work's events so far, as handed out
    bool lastBoxOpen = false;              // a box after the work's steps, which only closes
  };

  Snapshot Save() const;
  void Restore(const Snapshot& snapshot);
  // The session before a piece of work, for when the work fails.
  struct Saved;
  template <typename Body>
  void AllOrNothing(Body body);
  void Restore(Saved& saved);
  void Step() const;

  bool Start(Work work);
  // Runs the pending work from its start with the answers it has.
  void Run();
  // Texts in Latin-1, as the calculator gives them.
  void Record(PlatformEvent::Kind kind, std::string_view text, std::string_view caption = {},
              std::string_view defaultText = {});
  // The answer to the box just recorded; nothing when it has none yet.
  std::optional<std::optional<std::string>> TakeAnswer();

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

  // A run again after an answer passes the notes already handed out.
  void ResultShown(const ResultRow& row) override;
  // The rest the page draws from the replies.
  void Beep() override {}
  void ShowKeyPressed(const CalculatorKey&, int) override {}
  void ShowPendingLine(std::string_view, std::string_view, bool) override {}
  void ShowRefusal(std::string_view) override {}
  void ShowFault(std::string_view) override {}
  void WriteClipboard(std::string_view) override {}
  std::optional<std::string> ReadClipboard() override { return std::nullopt; }
  bool Has(MainAction) const override { return false; }
  void Open(MainAction) override {}
  void RunFlow(FlowAction) override {}

  std::string display_;
  std::vector<PlatformEvent> events_;     // not yet taken
  std::vector<PlatformEvent> runEvents_;  // everything the current run did
  std::size_t answersUsed_ = 0;
  TypedResult finished_;
  std::optional<PendingWork> pending_;
  std::vector<ResultRow> results_;  // not yet taken
  // The calculator, its result watch and the typing; its platform is this session.
  MainWindowController controller_;
  std::function<void()> stepHook_;
};

}  // namespace pesolab
