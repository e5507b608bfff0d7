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
#include "calc/platform.h"

namespace pesolab {

struct Event {
  enum class Kind { kDisplay, kInfo, kError, kAsk };
  Kind kind;
  std::string text;              // what was written or shown; for kAsk the prompt
  std::string caption = {};      // kAsk only
  std::string defaultText = {};  // kAsk only

  friend bool operator==(const Event&, const Event&) = default;
  friend void PrintTo(const Event& event, std::ostream* out) {
    constexpr const char* kNames[] = {"Display", "Info", "Error", "Ask"};
    *out << kNames[static_cast<int>(event.kind)] << "(\"" << event.text << "\"";
    if (event.kind == Event::Kind::kAsk) {
      *out << ", caption \"" << event.caption << "\", default \"" << event.defaultText << '"';
    }
    *out << ')';
  }
};

inline Event Display(std::string_view text) {
  return {Event::Kind::kDisplay, std::string(text)};
}
inline Event Info(std::string_view text) {
  return {Event::Kind::kInfo, std::string(text)};
}
inline Event Error(std::string_view text) {
  return {Event::Kind::kError, std::string(text)};
}
// An input box as the calculator opens it: its caption, no default text.
inline Event Ask(std::string_view prompt) {
  return {Event::Kind::kAsk, std::string(prompt), "Pesolab-1.1"};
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
    Record(
        {Event::Kind::kAsk, std::string(prompt), std::string(caption), std::string(defaultText)});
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

  const std::vector<Event>& events() const { return events_; }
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
  void Record(Event event) {
    events_.push_back(std::move(event));
    snapshots_.push_back({display_, calculator_ ? calculator_->state() : CalcState{}});
  }

  const Calculator* calculator_ = nullptr;
  std::string display_;
  std::vector<Event> events_;
  std::vector<Snapshot> snapshots_;
  std::deque<std::optional<std::string>> answers_;
  bool unanswered_ = false;
};

}  // namespace pesolab
