// A platform for tests: records every display write and box in order, and
// answers input boxes from a queue.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/platform.h"

namespace pesolab {

// One call on the platform, kept as kind and text, so that a test can compare a whole sequence
// with a list.
struct Event {
  enum class Kind { kDisplay, kInfo, kError, kAsk };
  Kind kind;
  std::string text;  // for kAsk: caption, prompt and default joined by "|"

  friend bool operator==(const Event&, const Event&) = default;
  friend void PrintTo(const Event& event, std::ostream* out) {
    // Indexed by the value of Kind, so both must keep the same order.
    constexpr const char* kNames[] = {"Display", "Info", "Error", "Ask"};
    *out << kNames[static_cast<int>(event.kind)] << "(\"" << event.text << "\")";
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
// Matches a box with this fixed caption and an empty default, hence the bar at the end.
inline Event Ask(std::string_view prompt) {
  return {Event::Kind::kAsk, "Pesolab-1.1|" + std::string(prompt) + "|"};
}

class RecordingPlatform : public Platform {
 public:
  // The view points into display_ and holds good only until the next display write.
  std::string_view DisplayText() const override { return display_; }
  // Records a write even when the text stays the same, so that tests can count writes.
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    events_.push_back(Display(text));
  }
  void ShowInfo(std::string_view text) override { events_.push_back(Info(text)); }
  void ShowError(std::string_view text) override { events_.push_back(Error(text)); }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    events_.push_back({Event::Kind::kAsk, std::string(caption) + "|" + std::string(prompt) + "|" +
                                              std::string(defaultText)});
    // Stays empty both for an empty queue and for a queued Cancel; either way the caller gets the
    // default text, as if it had been accepted.
    std::optional<std::string> answer;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    return answer ? *answer : std::string(defaultText);  // no answer left: Cancel
  }

  // The next input box returns text; std::nullopt stands for Cancel.
  void QueueAnswer(std::optional<std::string> text) { answers_.push_back(std::move(text)); }

  const std::vector<Event>& events() const { return events_; }
  // Drops the record only: the display text and the queued answers stay.
  void ForgetEvents() { events_.clear(); }

 private:
  std::string display_;
  std::vector<Event> events_;
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace pesolab
