#include "web/core/key_session.h"

#include <utility>

#include "calc/messages.h"
#include "frontend/formula_paste.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

// Leaves the work at a box that has no answer yet.
struct BoxWaits {};

}  // namespace

KeySession::KeySession(char decimalMark) {
  Platform& platform = *this;
  calculator_.emplace(platform, decimalMark);
  input_.emplace(*calculator_, platform);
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

bool KeySession::Paste(std::string_view utf8Text) {
  return Start({Work::Kind::kPaste, nullptr, 0, std::string(utf8Text)});
}

struct KeySession::Saved {
  Calculator calculator;
  TypedInput input;
  std::string display;
  std::optional<PendingWork> pending;
  TypedResult finished;
  std::size_t events;
};

template <typename Body>
void KeySession::AllOrNothing(Body body) {
  Saved saved{*calculator_, *input_, display_, pending_, finished_, events_.size()};
  try {
    body();
  } catch (...) {
    Restore(saved);
    throw;
  }
}

void KeySession::Restore(Saved& saved) {
  // In place, so that the typed input still refers to this calculator.
  calculator_.emplace(saved.calculator);
  input_.emplace(saved.input);
  display_ = std::move(saved.display);
  pending_.reset();
  if (saved.pending) {
    pending_.emplace(std::move(*saved.pending));
  }
  finished_ = saved.finished;
  events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(saved.events), events_.end());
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
    finished_ = {TypedEffect::kPressed, nullptr, std::nullopt};
    pending_.emplace(PendingWork{std::move(work), *calculator_, *input_, display_, {}});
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

std::vector<SessionEvent> KeySession::TakeEvents() {
  return std::exchange(events_, {});
}

TypedResult KeySession::Perform(const Work& work) {
  switch (work.kind) {
    case Work::Kind::kPress:
      return input_->Press(*work.key);
    case Work::Kind::kType:
      return input_->Type(work.character);
    case Work::Kind::kBackspace:
      return input_->Backspace();
    case Work::Kind::kPaste:
      break;
  }
  const PasteResult pasted = PasteFormula(*input_, *this, work.text);
  if (pasted.stop) {
    Record({SessionEvent::Kind::kInfo,
            Utf8ToLatin1Replacing(PasteStopMessage(*pasted.stop), '?'),
            std::string(messages::kProgramCaption),
            {}});
    pending_->lastBoxOpen = true;
  }
  return {TypedEffect::kPressed, pasted.lastKey, std::nullopt};
}

void KeySession::Run() {
  PendingWork& pending = *pending_;
  // In place, so that the typed input still refers to this calculator.
  calculator_.emplace(pending.calculator);
  input_.emplace(pending.input);
  display_ = pending.display;
  runEvents_.clear();
  answersUsed_ = 0;
  pending.lastBoxOpen = false;
  std::optional<TypedResult> result;
  try {
    result = Perform(pending.work);
    if (result->fault) {
      Record(
          {SessionEvent::Kind::kFault, *result->fault, std::string(messages::kProgramCaption), {}});
      pending.lastBoxOpen = true;
    }
  } catch (const BoxWaits&) {
  }
  for (std::size_t i = pending.eventsShown; i < runEvents_.size(); ++i) {
    events_.push_back(std::move(runEvents_[i]));
  }
  pending.eventsShown = runEvents_.size();
  if (result) {
    finished_ = *result;
    if (!pending.lastBoxOpen) {
      pending_.reset();
    }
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
  Step();
  display_ = text;
  Record({SessionEvent::Kind::kDisplay, display_, {}, {}});
}

void KeySession::ShowInfo(std::string_view text) {
  Step();
  Record({SessionEvent::Kind::kInfo, std::string(text), std::string(messages::kInfoCaption), {}});
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

void KeySession::ShowError(std::string_view text) {
  Step();
  Record({SessionEvent::Kind::kError, std::string(text), std::string(messages::kErrorCaption), {}});
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

std::string KeySession::AskText(std::string_view caption, std::string_view prompt,
                                std::string_view defaultText) {
  Step();
  Record({SessionEvent::Kind::kAsk, std::string(prompt), std::string(caption),
          std::string(defaultText)});
  const std::optional<std::optional<std::string>> answer = TakeAnswer();
  if (!answer) {
    throw BoxWaits{};
  }
  return answer->value_or(std::string(defaultText));
}

}  // namespace pesolab
