// SPDX-License-Identifier: GPL-3.0-or-later
// The page's interface to the calculator: keys pressed by control name,
// characters typed, boxes answered, and JSON replies (web/core/session_json.h);
// the windows' layouts (web/core/layout_json.h). Texts come in as the
// script holds them, UTF-16, and become UTF-8 by text/'s rule, so that a
// lone surrogate is one character that nothing takes, never half of a pair
// with the character after it.
#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "numbers/system_decimal_mark.h"
#include "text/latin1.h"
#include "text/utf16.h"
#include "web/core/key_session.h"
#include "web/core/lab_json.h"
#include "web/core/page_keys.h"
#include "web/core/session_json.h"

namespace pesolab {
namespace {

class WebCalculator {
 public:
  // decimalMark: the browser's separator as text; anything but one Latin-1
  // character gives ".".
  explicit WebCalculator(const std::u16string& decimalMark)
      : mark_(DecimalMarkFromLocaleText(Utf16ToUtf8(decimalMark), "UTF-8")), session_(mark_) {}

  // An unknown control, or a key while a box is open, changes nothing.
  std::string Press(const std::u16string& control) {
    return Guarded([&] {
      if (const CalculatorKey* key = KeyWithControl(Utf16ToUtf8(control))) {
        session_.Press(*key);
      }
    });
  }

  std::string Type(unsigned codePoint) {
    return Guarded([&] { session_.Type(static_cast<char32_t>(codePoint)); });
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

  std::string Paste(const std::u16string& text) {
    return Guarded([&] { session_.Paste(Utf16ToUtf8(text)); });
  }

  // ok false is Cancel (or the box's close button). A character Latin-1
  // lacks becomes one that fails the parse, as in the desktop input box.
  std::string Answer(bool ok, const std::u16string& edited) {
    return Guarded([&] {
      if (ok) {
        session_.Answer(Utf8ToLatin1Replacing(Utf16ToUtf8(edited), '?'));
      } else {
        session_.Answer(std::nullopt);
      }
    });
  }

  std::string Reply() {
    for (ResultRow& row : session_.TakeResults()) {
      row.time = ClockTime();
      WriteAmountWithMark(row, mark_);
      history_.Add(std::move(row));
    }
    return SessionReplyJson(session_.TakeEvents(), session_);
  }

  // The results of this visit, for the page's history window.
  std::string History() const { return HistoryJson(history_); }
  void ClearHistory() { history_.Clear(); }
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

  // The browser's local time of day, "14:03:27".
  static std::string ClockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%H:%M:%S", &local);
    return text.data();
  }

  char mark_;
  KeySession session_;
  ResultHistory history_;
};

std::string KeysJson() {
  return CalculatorKeysJson();
}

// The keyboard map's action for a key as the browser names it.
std::string KeyAction(const std::u16string& key, bool control, bool alt, bool shift, bool typing) {
  return std::string(PageKeyAction(Utf16ToUtf8(key), control, alt, shift, typing));
}

// The lab panel's parts; mark is the page's decimal separator, as for the
// calculator.
char MarkOf(const std::u16string& mark) {
  return DecimalMarkFromLocaleText(Utf16ToUtf8(mark), "UTF-8");
}

// texts, units and checks: one line a field of the tab, in the form's order;
// choices: one line a form-wide choice, its option's index.
std::string LabTab(const std::u16string& tab, const std::u16string& formula, int mode,
                   const std::u16string& texts, const std::u16string& units,
                   const std::u16string& checks, const std::u16string& mark,
                   const std::u16string& choices) {
  return LabTabJson(Utf16ToUtf8(tab), Utf16ToUtf8(formula), mode, Utf16ToUtf8(texts),
                    Utf16ToUtf8(units), Utf16ToUtf8(checks), MarkOf(mark), Utf16ToUtf8(choices));
}

EMSCRIPTEN_BINDINGS(pesolab) {
  emscripten::class_<WebCalculator>("Calculator")
      .constructor<const std::u16string&>()
      .function("press", &WebCalculator::Press)
      .function("type", &WebCalculator::Type)
      .function("backspace", &WebCalculator::Backspace)
      .function("escape", &WebCalculator::Escape)
      .function("enter", &WebCalculator::Enter)
      .function("endTyping", &WebCalculator::EndTyping)
      .function("paste", &WebCalculator::Paste)
      .function("answer", &WebCalculator::Answer)
      .function("reply", &WebCalculator::Reply)
      .function("history", &WebCalculator::History)
      .function("clearHistory", &WebCalculator::ClearHistory)
      .function("historyText", &WebCalculator::HistoryText);
  emscripten::function("keys", &KeysJson);
  emscripten::function("keyAction", &KeyAction);
  emscripten::function("labTab", &LabTab);
}

}  // namespace
}  // namespace pesolab
