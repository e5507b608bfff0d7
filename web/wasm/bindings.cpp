// SPDX-License-Identifier: GPL-3.0-or-later
// The page's interface to the calculator, plain C functions over the
// core's memory (web/page/pesolab-core-loader.js calls them): keys pressed
// by control name, characters typed, boxes answered, the lab's parts, and
// JSON replies (web/core/session_json.h, web/core/lab_json.h).
//
// A call's texts come in as the script holds them, UTF-16: the script asks
// pesolab_arguments for room, writes each text's length and then all their
// units there, and calls pesolab_call with the call's number in kPageCalls,
// which reads them as UTF-8 by text/'s rule (a lone surrogate is one
// character that nothing takes, never half of a pair with the character
// after it). The reply is UTF-8 JSON, at the address pesolab_call returns,
// pesolab_reply_size bytes long, valid until the next call on the same core.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/system_decimal_mark.h"
#include "text/json_string.h"
#include "text/latin1.h"
#include "text/utf16.h"
#include "web/core/key_session.h"
#include "web/core/lab_json.h"
#include "web/core/page_keys.h"
#include "web/core/session_json.h"

namespace pesolab {
namespace {

char MarkOf(const std::string& text) {
  return DecimalMarkFromLocaleText(text, "UTF-8");
}

class WebCalculator {
 public:
  explicit WebCalculator(char mark) : mark_(mark), session_(mark) {}

  // An unknown control, or a key while a box is open, changes nothing.
  std::string Press(const std::string& control) {
    return Guarded([&] {
      if (const CalculatorKey* key = KeyWithControl(control)) {
        session_.Press(*key);
      }
    });
  }

  std::string Type(char32_t codePoint) {
    return Guarded([&] { session_.Type(codePoint); });
  }

  std::string Backspace() {
    return Guarded([&] { session_.Backspace(); });
  }

  // Escape drops the text typed but not keyed, or is "Limpar".
  std::string Escape() {
    return Guarded([&] { session_.Escape(); });
  }

  // Enter after typing keys the collected formula or gives the molar mass.
  std::string Enter() {
    return Guarded([&] { session_.Enter(); });
  }

  // The focus moved to another key: Enter presses it again.
  std::string EndTyping() {
    session_.EndTyping();
    return Reply();
  }

  std::string Paste(const std::string& utf8Text) {
    return Guarded([&] { session_.Paste(utf8Text); });
  }

  // ok false is Cancel (or the box's close button). A character Latin-1
  // lacks becomes one that fails the parse, as in the desktop input box.
  std::string Answer(bool ok, const std::string& editedUtf8) {
    return Guarded([&] {
      if (ok) {
        session_.Answer(Utf8ToLatin1Replacing(editedUtf8, '?'));
      } else {
        session_.Answer(std::nullopt);
      }
    });
  }

  // The browser's local time of day, "14:03:27", for the rows of the work
  // that comes next (the script's clock: the core has none of its own).
  void SetClock(std::string time) { clock_ = std::move(time); }

  std::string Reply() {
    for (ResultRow& row : session_.TakeResults()) {
      row.time = clock_;
      WriteAmountWithMark(row, mark_);
      history_.Add(std::move(row));
    }
    return SessionReplyJson(session_.TakeEvents(), session_);
  }

  // The results of this visit, for the page's history window.
  std::string History() const { return HistoryJson(history_); }
  std::string ClearHistory() {
    history_.Clear();
    return {};
  }
  // Every row as the desktop's history window copies selected rows, UTF-8.
  std::string HistoryText() const {
    std::vector<const ResultRow*> rows;
    for (const ResultRow& row : history_.rows()) {
      rows.push_back(&row);
    }
    return Latin1ToUtf8(TabSeparated(rows));
  }

 private:
  // No exception leaves the core for the page's script: work that fails
  // (memory running out, say) leaves the session as it was before it, and
  // the reply says so.
  template <typename Work>
  std::string Guarded(Work work) {
    try {
      work();
    } catch (...) {
      try {
        return SessionReplyJson(session_.TakeEvents(), session_, true);
      } catch (...) {
        return "{\"events\":[],\"failed\":true}";
      }
    }
    return Reply();
  }

  char mark_;
  std::string clock_;
  KeySession session_;
  ResultHistory history_;
};

}  // namespace

// One page object's end of the exchange: the texts of the call under way,
// the last reply, and (for a calculator) its session.
class PageCore {
 public:
  // Room for count texts of units UTF-16 units in all: count lengths, then
  // the units, two to a word.
  std::uint32_t* Arguments(std::uint32_t count, std::uint32_t units) {
    arguments_.assign(count + (units + 1) / 2, 0);
    count_ = count;
    return arguments_.data();
  }

  // Text number index of the call, UTF-8; "" past the last.
  std::string Text(std::size_t index) const {
    if (index >= count_) {
      return {};
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
      start += arguments_[i];
    }
    std::u16string units(arguments_[index], u'\0');
    const std::size_t bytes = units.size() * sizeof(char16_t);
    const std::size_t room = (arguments_.size() - count_) * sizeof(std::uint32_t);
    if (start * sizeof(char16_t) + bytes > room) {
      return {};
    }
    std::memcpy(
        units.data(),
        reinterpret_cast<const char*>(arguments_.data() + count_) + start * sizeof(char16_t),
        bytes);
    return Utf16ToUtf8(units);
  }

  bool Flag(std::size_t index) const { return Text(index) == "true"; }
  int Number(std::size_t index) const {
    const std::string text = Text(index);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  const char* Reply(std::string reply) {
    reply_ = std::move(reply);
    return reply_.data();
  }
  std::size_t ReplySize() const { return reply_.size(); }

  // The calculator, its clock set from the call's last text: the script
  // adds the time of day to every call of a calculator.
  WebCalculator& Calculator() {
    calculator->SetClock(Text(count_ - 1));
    return *calculator;
  }

  std::optional<WebCalculator> calculator;

 private:
  std::vector<std::uint32_t> arguments_;
  std::size_t count_ = 0;
  std::string reply_;
};

// The calls the script makes, by name: each reads its texts from its core
// and gives its reply. A calculator's call needs the core's calculator.
struct PageCall {
  std::string_view name;
  bool onCalculator;
  std::string (*answer)(PageCore& core);
};

constexpr PageCall kPageCalls[] = {
    // A calculator on this core: text 0 the browser's decimal separator;
    // anything but one Latin-1 character gives ".".
    {"calculator", false,
     [](PageCore& core) {
       core.calculator.emplace(MarkOf(core.Text(0)));
       return std::string();
     }},
    {"press", true, [](PageCore& core) { return core.Calculator().Press(core.Text(0)); }},
    {"type", true,
     [](PageCore& core) { return core.Calculator().Type(static_cast<char32_t>(core.Number(0))); }},
    {"backspace", true, [](PageCore& core) { return core.Calculator().Backspace(); }},
    {"escape", true, [](PageCore& core) { return core.Calculator().Escape(); }},
    {"enter", true, [](PageCore& core) { return core.Calculator().Enter(); }},
    {"endTyping", true, [](PageCore& core) { return core.Calculator().EndTyping(); }},
    {"paste", true, [](PageCore& core) { return core.Calculator().Paste(core.Text(0)); }},
    {"answer", true,
     [](PageCore& core) { return core.Calculator().Answer(core.Flag(0), core.Text(1)); }},
    {"reply", true, [](PageCore& core) { return core.Calculator().Reply(); }},
    {"history", true, [](PageCore& core) { return core.Calculator().History(); }},
    {"clearHistory", true, [](PageCore& core) { return core.Calculator().ClearHistory(); }},
    {"historyText", true, [](PageCore& core) { return core.Calculator().HistoryText(); }},
    {"keys", false, [](PageCore&) { return CalculatorKeysJson(); }},
    // The keyboard map's action for a key as the browser names it: the key,
    // then whether Control, Alt and Shift are down and whether typing is on.
    {"keyAction", false,
     [](PageCore& core) {
       return std::string(
           PageKeyAction(core.Text(0), core.Flag(1), core.Flag(2), core.Flag(3), core.Flag(4)));
     }},
    // A lab tab worked out: its id, the formula, the mode's index, then the
    // fields' texts, units and checks, one line a field; the page's decimal
    // separator, as for the calculator; last the form-wide choices' options,
    // one line a choice.
    {"labTab", false,
     [](PageCore& core) {
       return LabTabJson(core.Text(0), core.Text(1), core.Number(2), core.Text(3), core.Text(4),
                         core.Text(5), MarkOf(core.Text(6)), core.Text(7));
     }},
};

// The calls' names in their order, and whether each is a calculator's:
// [{"name":"calculator","calculator":false},...].
std::string PageCallsJson() {
  std::string json = "[";
  for (const PageCall& call : kPageCalls) {
    json += json.size() > 1 ? ",{\"name\":" : "{\"name\":";
    AppendJsonString(json, call.name);
    json += call.onCalculator ? ",\"calculator\":true}" : ",\"calculator\":false}";
  }
  return json + "]";
}

}  // namespace pesolab

using pesolab::PageCore;

// The script's five functions.
extern "C" {

// The core owns each PageCore between these two calls: the script holds it
// as a number, so no C++ owner can.
EMSCRIPTEN_KEEPALIVE PageCore* pesolab_core_new() {
  return std::make_unique<PageCore>().release();
}
EMSCRIPTEN_KEEPALIVE void pesolab_core_delete(PageCore* core) {
  std::unique_ptr<PageCore>{core};
}

EMSCRIPTEN_KEEPALIVE std::uint32_t* pesolab_arguments(PageCore* core, std::uint32_t count,
                                                      std::uint32_t units) {
  return core->Arguments(count, units);
}
EMSCRIPTEN_KEEPALIVE std::size_t pesolab_reply_size(PageCore* core) {
  return core->ReplySize();
}

// Call number index of kPageCalls, its reply; past the last, the calls'
// names (PageCallsJson); a calculator's call on a core without one, "".
EMSCRIPTEN_KEEPALIVE const char* pesolab_call(PageCore* core, std::uint32_t index) {
  const std::span calls{pesolab::kPageCalls};
  if (index >= calls.size()) {
    return core->Reply(pesolab::PageCallsJson());
  }
  const pesolab::PageCall& call = calls[index];
  if (call.onCalculator && !core->calculator) {
    return core->Reply({});
  }
  return core->Reply(call.answer(*core));
}

}  // extern "C"
