// A platform for the reliability tests: answers each input box from a queue
// and keeps, for every box opened, what the user saw while it was open (the
// display) and the calculator's state at that moment.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "calc/platform.h"

namespace pesolab::reliability {

struct SeenBox {
  enum class Kind { kInfo, kError, kAsk };
  Kind kind;
  std::string text;     // the message, or the input box's prompt
  std::string display;  // the display while the box was open
  CalcState state;      // the calculator's state while the box was open
};

class ScriptedPlatform : public Platform {
 public:
  // The calculator whose state each box records.
  void Watch(const Calculator& calculator) { calculator_ = &calculator; }

  // The next input box's answer: a text for OK, nothing for Cancel.
  void QueueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    ++displayWrites_;
  }
  void ShowInfo(std::string_view text) override { See(SeenBox::Kind::kInfo, text); }
  void ShowError(std::string_view text) override { See(SeenBox::Kind::kError, text); }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    See(SeenBox::Kind::kAsk, prompt);
    captions_.emplace_back(caption);
    defaults_.emplace_back(defaultText);
    if (answers_.empty()) {
      unanswered_ = true;
      return std::string(defaultText);
    }
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer ? *answer : std::string(defaultText);
  }

  // What happened since the last call, and a fresh start for the next key.
  struct KeyEvents {
    std::vector<SeenBox> boxes;
    std::vector<std::string> askCaptions;
    std::vector<std::string> askDefaults;
    std::size_t displayWrites = 0;
    bool unanswered = false;  // an input box opened with no answer queued
    std::size_t answersLeft = 0;
  };
  KeyEvents TakeEvents() {
    KeyEvents events{std::move(boxes_), std::move(captions_), std::move(defaults_),
                     displayWrites_,    unanswered_,          answers_.size()};
    boxes_.clear();
    captions_.clear();
    defaults_.clear();
    answers_.clear();
    displayWrites_ = 0;
    unanswered_ = false;
    return events;
  }

 private:
  void See(SeenBox::Kind kind, std::string_view text) {
    boxes_.push_back(
        {kind, std::string(text), display_, calculator_ ? calculator_->state() : CalcState{}});
  }

  const Calculator* calculator_ = nullptr;
  std::string display_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<SeenBox> boxes_;
  std::vector<std::string> captions_;
  std::vector<std::string> defaults_;
  std::size_t displayWrites_ = 0;
  bool unanswered_ = false;
};

}  // namespace pesolab::reliability
