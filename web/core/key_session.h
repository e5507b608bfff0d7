// One calculator as the page drives it: a key press goes in, and what the
// display and the boxes show comes out as events. A box holds the rest of
// its key until the page answers it, so the steps keep their order.
//
// A browser cannot wait inside a call, so a key runs until it meets a box
// that has no answer yet and stops there; each answer runs the key again
// from the state it started on, with the answers so far, up to the next box.
// The calculator is deterministic, so every run repeats the same steps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/platform.h"

namespace pesolab {

struct SessionEvent {
  enum class Kind { kDisplay, kInfo, kError, kFault, kAsk };
  Kind kind;
  std::string text;         // Latin-1: the display, the box's text, the input box's prompt
  std::string caption;      // boxes only
  std::string defaultText;  // kAsk only: the edit line's text when it opens

  friend bool operator==(const SessionEvent&, const SessionEvent&) = default;
};

// The caption of the box that reports a fault inside a key is the desktop
// program's title, which comes from its file name.
inline constexpr std::string_view kFaultCaption = "Pesolab";
inline constexpr std::string_view kInfoCaption = "Information";
inline constexpr std::string_view kErrorCaption = "Error";

class KeySession : private Platform {
 public:
  explicit KeySession(char decimalMark);
  KeySession(const KeySession&) = delete;
  KeySession& operator=(const KeySession&) = delete;
  ~KeySession() override = default;

  // Starts a key; refused (false, nothing happens) while a box is open.
  bool Press(const CalculatorKey& key);
  // Closes the open box: OK, with the edited text for the input box, or
  // Cancel (nullopt), which a message box takes as OK. False without a box.
  bool Answer(std::optional<std::string> editedText);

  bool BoxOpen() const { return pending_.has_value(); }
  // What happened since the last call, in order; while a box is open the
  // last one is that box.
  std::vector<SessionEvent> TakeEvents();

  const std::string& display() const { return display_; }
  const CalcState& state() const { return calculator_->state(); }

 private:
  struct PendingKey {
    const CalculatorKey* key;
    Calculator before;
    std::string displayBefore;
    std::vector<std::optional<std::string>> answers;
    std::size_t eventsShown = 0;  // events of this key already handed out
    bool faultOpen = false;
  };

  // Runs the pending key from its start with the answers it has.
  void Run();
  void Record(SessionEvent event);
  // Whether the box just recorded has been answered; consumes its answer.
  std::optional<std::optional<std::string>> TakeAnswer();

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

  std::string display_;
  std::vector<SessionEvent> events_;     // not yet taken
  std::vector<SessionEvent> runEvents_;  // everything the current run did
  std::size_t answersUsed_ = 0;
  std::optional<PendingKey> pending_;
  std::optional<Calculator> calculator_;  // refers to this session as its platform
};

}  // namespace pesolab
