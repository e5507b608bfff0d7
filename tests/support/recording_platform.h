// SPDX-License-Identifier: GPL-3.0-or-later
// A platform for tests: records every display write and box in order, each
// with what the user saw at that moment (the display, and the state of the
// calculator it watches), and answers input boxes from a queue.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "calc/messages.h"
#include "calc/platform.h"
#include "frontend/platform_event.h"
#include "text/latin1.h"

namespace pesolab {

inline void PrintTo(const PlatformEvent& event, std::ostream* out) {
  constexpr const char* kNames[] = {"Key",   "Display", "Info",   "Error",
                                    "Fault", "Ask",     "Answer", "Cancel"};
  *out << kNames[static_cast<int>(event.kind)] << "(\"" << event.text << "\"";
  if (!event.caption.empty()) {
    *out << ", caption \"" << event.caption << '"';
  }
  if (event.kind == PlatformEvent::Kind::kAsk) {
    *out << ", default \"" << event.defaultText << '"';
  }
  *out << ')';
}

// The events each call of the calculator records, from its Latin-1 texts.
inline PlatformEvent Display(std::string_view latin1) {
  return {PlatformEvent::Kind::kDisplay, Latin1ToUtf8(latin1)};
}
inline PlatformEvent Info(std::string_view latin1) {
  return {PlatformEvent::Kind::kInfo, Latin1ToUtf8(latin1), std::string(messages::kInfoCaption)};
}
inline PlatformEvent Error(std::string_view latin1) {
  return {PlatformEvent::Kind::kError, Latin1ToUtf8(latin1), std::string(messages::kErrorCaption)};
}
inline PlatformEvent AskWith(std::string_view caption, std::string_view prompt,
                             std::string_view defaultText) {
  return {PlatformEvent::Kind::kAsk, Latin1ToUtf8(prompt), Latin1ToUtf8(caption),
          Latin1ToUtf8(defaultText)};
}
// An input box as the calculator opens it: its caption, no default text.
inline PlatformEvent Ask(std::string_view prompt) {
  return AskWith(messages::kAskCaption, prompt, "");
}

// What the user saw when an event happened.
struct Snapshot {
  std::string display;  // after the event, for a display write
  CalcState state;      // of the watched calculator; zero-filled when none
};

class RecordingPlatform : public Platform {
 public:
  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    Record(Display(text));
  }
  void ShowInfo(std::string_view text) override { Record(Info(text)); }
  void ShowError(std::string_view text) override { Record(Error(text)); }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    Record(AskWith(caption, prompt, defaultText));
    if (answers_.empty()) {
      unanswered_ = true;
      return std::string(defaultText);  // no answer left: Cancel
    }
    const std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer ? *answer : std::string(defaultText);
  }

  // The calculator whose state each snapshot records.
  void Watch(const Calculator& calculator) { calculator_ = &calculator; }

  // The next input box returns text; std::nullopt stands for Cancel.
  void QueueAnswer(std::optional<std::string> text) { answers_.push_back(std::move(text)); }

  // Their texts in UTF-8 (PlatformEvent); the snapshots' in Latin-1.
  const std::vector<PlatformEvent>& events() const { return events_; }
  // One for each event, in the same order.
  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  // An input box opened with no answer queued.
  bool unanswered() const { return unanswered_; }
  std::size_t answersLeft() const { return answers_.size(); }

  // A fresh record; the answers still queued stay.
  void ForgetEvents() {
    events_.clear();
    snapshots_.clear();
    unanswered_ = false;
  }
  void ForgetAnswers() { answers_.clear(); }

 private:
  void Record(PlatformEvent event) {
    events_.push_back(std::move(event));
    snapshots_.push_back({display_, calculator_ ? calculator_->state() : CalcState{}});
  }

  const Calculator* calculator_ = nullptr;
  std::string display_;
  std::vector<PlatformEvent> events_;
  std::vector<Snapshot> snapshots_;
  std::deque<std::optional<std::string>> answers_;
  bool unanswered_ = false;
};

}  // namespace pesolab
