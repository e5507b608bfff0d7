// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/key_session.h"

#include <utility>

#include "calc/messages.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

// Leaves the work at a box that has no answer yet (the Platform's calls may
// end a key so, calc/platform.h).
struct BoxWaits {};

}  // namespace

KeySession::KeySession(char decimalMark) : controller_(*this, *this, decimalMark) {}

void KeySession::ResultShown(const ResultRow& row) {
  if (runEvents_.size() >= pending_->handedOut.size()) {
    results_.push_back(row);
  }
}

bool KeySession::Press(const CalculatorKey& key) {
  return Start({Work::Kind::kPress, &key, 0, {}});
}

bool KeySession::Type(char32_t character) {
  return Start({Work::Kind::kType, nullptr, character, {}});
}

bool KeySession::Backspace() {
  return Start({Work::Kind::kBackspace, nullptr, 0, {}});
}

bool KeySession::Enter() {
  return Start({Work::Kind::kEnter, nullptr, 0, {}});
}

bool KeySession::Escape() {
  return Start({Work::Kind::kEscape, nullptr, 0, {}});
}

bool KeySession::Paste(std::string_view utf8Text) {
  return Start({Work::Kind::kPaste, nullptr, 0, std::string(utf8Text)});
}

KeySession::Snapshot KeySession::Save() const {
  return {controller_.Save(), display_};
}

void KeySession::Restore(const Snapshot& snapshot) {
  controller_.Restore(snapshot.controller);
  display_ = snapshot.display;
}

struct KeySession::Saved {
  Snapshot session;
  std::optional<PendingWork> pending;
  TypedResult finished;
  std::size_t events;
  std::size_t results;
};

template <typename Body>
void KeySession::AllOrNothing(Body body) {
  Saved saved{Save(), pending_, finished_, events_.size(), results_.size()};
  try {
    body();
  } catch (...) {
    Restore(saved);
    throw;
  }
}

void KeySession::Restore(Saved& saved) {
  Restore(saved.session);
  pending_ = std::move(saved.pending);
  finished_ = saved.finished;
  events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(saved.events), events_.end());
  results_.resize(saved.results);
}

void KeySession::Step() const {
  if (stepHook_) {
    stepHook_();
  }
}

bool KeySession::Start(Work work) {
  if (pending_) {
    return false;
  }
  AllOrNothing([&] {
    finished_ = {TypedEffect::kPressed};
    pending_.emplace(PendingWork{std::move(work), Save(), {}, {}});
    Run();
  });
  return true;
}

bool KeySession::Answer(std::optional<std::string> editedText) {
  if (!pending_) {
    return false;
  }
  if (pending_->lastBoxOpen) {
    pending_.reset();
    return true;
  }
  AllOrNothing([&] {
    pending_->answers.push_back(std::move(editedText));
    Run();
  });
  return true;
}

std::vector<PlatformEvent> KeySession::TakeEvents() {
  return std::exchange(events_, {});
}

std::vector<ResultRow> KeySession::TakeResults() {
  return std::exchange(results_, {});
}

void KeySession::Run() {
  PendingWork& pending = *pending_;
  Restore(pending.start);
  runEvents_.clear();
  answersUsed_ = 0;
  pending.lastBoxOpen = false;
  std::optional<TypedResult> result;
  try {
    result = controller_.Perform(pending.work);
    if (result->fault) {
      Record(PlatformEvent::Kind::kFault, *result->fault, messages::kProgramCaption);
      pending.lastBoxOpen = true;
    } else if (!result->refusal.empty()) {
      // A formula refused names what was written: UTF-8 already.
      runEvents_.push_back(
          {PlatformEvent::Kind::kInfo, result->refusal, std::string(messages::kProgramCaption)});
      pending.lastBoxOpen = true;
    }
  } catch (const BoxWaits&) {
  }
  // The run repeats the events handed out so far; what follows them is new.
  // Should a run ever differ, the page gets everything from the first
  // difference on, so that it shows what the calculator did.
  std::size_t repeated = 0;
  while (repeated < pending.handedOut.size() && repeated < runEvents_.size() &&
         runEvents_[repeated] == pending.handedOut[repeated]) {
    ++repeated;
  }
  events_.insert(events_.end(), runEvents_.begin() + static_cast<std::ptrdiff_t>(repeated),
                 runEvents_.end());
  pending.handedOut = std::move(runEvents_);
  runEvents_.clear();
  if (result) {
    finished_ = *result;
    if (!pending.lastBoxOpen) {
      pending_.reset();
    }
  }
}

void KeySession::Record(PlatformEvent::Kind kind, std::string_view text, std::string_view caption,
                        std::string_view defaultText) {
  runEvents_.push_back(
      {kind, Latin1ToUtf8(text), Latin1ToUtf8(caption), Latin1ToUtf8(defaultText)});
}

std::optional<std::optional<std::string>> KeySession::TakeAnswer() {
  if (answersUsed_ == pending_->answers.size()) {
    return std::nullopt;
  }
  return pending_->answers[answersUsed_++];
}

void KeySession::SetDisplayText(std::string_view text) {
  Step();
  display_ = text;
  Record(PlatformEvent::Kind::kDisplay, display_);
}

void KeySession::ShowInfo(std::string_view text) {
  Step();
  Record(PlatformEvent::Kind::kInfo, text, messages::kInfoCaption);
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

void KeySession::ShowError(std::string_view text) {
  Step();
  Record(PlatformEvent::Kind::kError, text, messages::kErrorCaption);
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

std::string KeySession::AskText(std::string_view caption, std::string_view prompt,
                                std::string_view defaultText) {
  Step();
  Record(PlatformEvent::Kind::kAsk, prompt, caption, defaultText);
  const std::optional<std::optional<std::string>> answer = TakeAnswer();
  if (!answer) {
    throw BoxWaits{};
  }
  return answer->value_or(std::string(defaultText));
}

}  // namespace pesolab
