#include "web/core/key_session.h"

#include <utility>

namespace pesolab {
namespace {

// Leaves the key at a box that has no answer yet.
struct BoxWaits {};

}  // namespace

KeySession::KeySession(char decimalMark) {
  calculator_.emplace(static_cast<Platform&>(*this), decimalMark);
}

bool KeySession::Press(const CalculatorKey& key) {
  if (pending_) {
    return false;
  }
  pending_.emplace(PendingKey{&key, *calculator_, display_, {}});
  Run();
  return true;
}

bool KeySession::Answer(std::optional<std::string> editedText) {
  if (!pending_) {
    return false;
  }
  if (pending_->faultOpen) {
    pending_.reset();
    return true;
  }
  pending_->answers.push_back(std::move(editedText));
  Run();
  return true;
}

std::vector<SessionEvent> KeySession::TakeEvents() {
  return std::exchange(events_, {});
}

void KeySession::Run() {
  PendingKey& key = *pending_;
  calculator_.emplace(key.before);
  display_ = key.displayBefore;
  runEvents_.clear();
  answersUsed_ = 0;
  bool finished = true;
  try {
    if (const std::optional<std::string> fault = DispatchKey(*calculator_, *key.key)) {
      runEvents_.push_back({SessionEvent::Kind::kFault, *fault, std::string(kFaultCaption), {}});
      key.faultOpen = true;
      finished = false;
    }
  } catch (const BoxWaits&) {
    finished = false;
  }
  for (std::size_t i = key.eventsShown; i < runEvents_.size(); ++i) {
    events_.push_back(std::move(runEvents_[i]));
  }
  key.eventsShown = runEvents_.size();
  if (finished) {
    pending_.reset();
  }
}

void KeySession::Record(SessionEvent event) {
  runEvents_.push_back(std::move(event));
}

std::optional<std::optional<std::string>> KeySession::TakeAnswer() {
  if (answersUsed_ == pending_->answers.size()) {
    return std::nullopt;
  }
  return pending_->answers[answersUsed_++];
}

void KeySession::SetDisplayText(std::string_view text) {
  display_ = text;
  Record({SessionEvent::Kind::kDisplay, display_, {}, {}});
}

void KeySession::ShowInfo(std::string_view text) {
  Record({SessionEvent::Kind::kInfo, std::string(text), std::string(kInfoCaption), {}});
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

void KeySession::ShowError(std::string_view text) {
  Record({SessionEvent::Kind::kError, std::string(text), std::string(kErrorCaption), {}});
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

std::string KeySession::AskText(std::string_view caption, std::string_view prompt,
                                std::string_view defaultText) {
  Record({SessionEvent::Kind::kAsk, std::string(prompt), std::string(caption),
          std::string(defaultText)});
  const std::optional<std::optional<std::string>> answer = TakeAnswer();
  if (!answer) {
    throw BoxWaits{};
  }
  return answer->value_or(std::string(defaultText));
}

}  // namespace pesolab
