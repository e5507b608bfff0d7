// SPDX-License-Identifier: GPL-3.0-or-later
// The page's session on any run of presses, typing, pastes and answers, with
// failures injected into the work: every reply is one JSON value; a box is
// open exactly when the last event shown was one; work that fails changes
// nothing; the display never holds more than 255 characters.
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_require.h"
#include "fuzz/json_check.h"
#include "text/latin1.h"
#include "web/core/key_session.h"
#include "web/core/session_json.h"

namespace pesolab::fuzz {
namespace {

constexpr std::size_t kDisplayMax = 255;
constexpr std::string_view kAnswers[] = {"1", "1000", "0.001", "1E37", "abc", "", "12345678901234"};

// Reads the input a byte at a time; 0 once it is used up.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  bool empty() const { return data_.empty(); }
  unsigned char Next() {
    if (data_.empty()) {
      return 0;
    }
    const auto byte = static_cast<unsigned char>(data_.front());
    data_.remove_prefix(1);
    return byte;
  }
  std::string_view Take(std::size_t count) {
    const std::string_view taken = data_.substr(0, count);
    data_.remove_prefix(taken.size());
    return taken;
  }

 private:
  std::string_view data_;
};

bool IsBox(const PlatformEvent& event) {
  return event.kind != PlatformEvent::Kind::kDisplay;
}

// One piece of work the byte picks; false when the session refused it.
bool Work(KeySession& session, Bytes& bytes) {
  const unsigned char op = bytes.Next();
  const auto keys = CalculatorKeys();
  switch (op % 6) {
    case 0:
    case 1:
      return session.Press(keys[bytes.Next() % keys.size()]);
    case 2:
      return session.Type(static_cast<char32_t>(bytes.Next()) | (op >= 128 ? 0x100u : 0u));
    case 3:
      return session.Backspace();
    case 4:
      return session.Paste(bytes.Take(bytes.Next()));
    default:
      if (op & 0x80) {
        return session.Answer(std::nullopt);
      }
      return session.Answer(std::string(kAnswers[bytes.Next() % std::size(kAnswers)]));
  }
}

void CheckSession(std::string_view data) {
  Bytes bytes(data);
  KeySession session(bytes.Next() & 1 ? ',' : '.');
  int failAtStep = 0;  // 0: no failure injected into the next work
  int steps = 0;
  session.SetStepHook([&] {
    if (failAtStep != 0 && ++steps == failAtStep) {
      throw std::bad_alloc();
    }
  });
  while (!bytes.empty()) {
    const unsigned char control = bytes.Next();
    failAtStep = control % 4 == 0 ? 1 + control / 4 % 8 : 0;
    steps = 0;
    const bool boxBefore = session.BoxOpen();
    const std::string displayBefore = session.display();
    const CalcState stateBefore = session.state();
    std::optional<bool> started;
    try {
      started = Work(session, bytes);
    } catch (const std::bad_alloc&) {
    }
    const std::vector<PlatformEvent> events = session.TakeEvents();
    const std::string reply = SessionReplyJson(events, session, !started.has_value());
    Require(JsonCheck::IsOneValue(reply), "every reply is one JSON value");
    Require(session.display().size() <= kDisplayMax, "the display holds at most 255 characters");
    for (const PlatformEvent& event : events) {
      // The events carry UTF-8; the display's characters are Latin-1 ones.
      Require(event.kind != PlatformEvent::Kind::kDisplay ||
                  Utf8ToLatin1(event.text).value_or(std::string(kDisplayMax + 1, ' ')).size() <=
                      kDisplayMax,
              "no display write holds more than 255 characters");
    }
    if (!started || !*started) {
      Require(events.empty(), "refused or failed work shows nothing");
      Require(session.BoxOpen() == boxBefore, "refused or failed work opens or closes no box");
      Require(session.display() == displayBefore, "refused or failed work keeps the display");
      Require(session.state() == stateBefore, "refused or failed work keeps the state");
      continue;
    }
    Require(session.BoxOpen() == (!events.empty() && IsBox(events.back())),
            "a box is open exactly when the last event shown is one");
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckSession(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
