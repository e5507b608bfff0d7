#include "web/core/key_session.h"

#include <utility>

#include "calc/messages.h"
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

bool KeySession::Enter() {
  return Start({Work::Kind::kEnter, nullptr, 0, {}});
}

bool KeySession::Escape() {
  return Start({Work::Kind::kEscape, nullptr, 0, {}});
}

bool KeySession::Paste(std::string_view utf8Text) {
  return Start({Work::Kind::kPaste, nullptr, 0, std::string(utf8Text)});
}

bool KeySession::Start(Work work) {
  if (pending_) {
    return false;
  }
  finished_ = {TypedEffect::kPressed};
  pending_.emplace(PendingWork{std::move(work), *calculator_, *input_, display_, {}});
  Run();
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
  pending_->answers.push_back(std::move(editedText));
  Run();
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
    case Work::Kind::kEnter:
      return input_->Enter();
    case Work::Kind::kEscape:
      return input_->Escape();
    case Work::Kind::kPaste:
      return input_->Paste(work.text);
  }
  return {};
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
    } else if (!result->refusal.empty()) {
      Record({SessionEvent::Kind::kInfo,
              Utf8ToLatin1Replacing(result->refusal, '?'),
              std::string(messages::kProgramCaption),
              {}});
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
  display_ = text;
  Record({SessionEvent::Kind::kDisplay, display_, {}, {}});
}

void KeySession::ShowInfo(std::string_view text) {
  Record({SessionEvent::Kind::kInfo, std::string(text), std::string(messages::kInfoCaption), {}});
  if (!TakeAnswer()) {
    throw BoxWaits{};
  }
}

void KeySession::ShowError(std::string_view text) {
  Record({SessionEvent::Kind::kError, std::string(text), std::string(messages::kErrorCaption), {}});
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
