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

std::string LabComposition(const std::u16string& formula, const std::u16string& mark) {
  return LabCompositionJson(Utf16ToUtf8(formula), MarkOf(mark));
}

std::string LabSolution(const std::u16string& formula, bool massFromConcentration,
                        const std::u16string& concentration,
                        const std::u16string& concentrationUnit, const std::u16string& volume,
                        const std::u16string& volumeUnit, const std::u16string& mass,
                        const std::u16string& massUnit, const std::u16string& mark) {
  return LabSolutionJson(Utf16ToUtf8(formula), massFromConcentration, Utf16ToUtf8(concentration),
                         Utf16ToUtf8(concentrationUnit), Utf16ToUtf8(volume),
                         Utf16ToUtf8(volumeUnit), Utf16ToUtf8(mass), Utf16ToUtf8(massUnit),
                         MarkOf(mark));
}

// values and units: four lines each, C1, V1, C2, V2.
std::array<std::string, 4> FourLines(const std::string& text) {
  std::array<std::string, 4> lines;
  std::size_t at = 0;
  for (std::string& line : lines) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    line = text.substr(std::min(at, text.size()), end - std::min(at, text.size()));
    at = end + 1;
  }
  return lines;
}

std::string LabDilution(const std::u16string& formula, const std::u16string& values,
                        const std::u16string& units, const std::u16string& mark) {
  return LabDilutionJson(Utf16ToUtf8(formula), FourLines(Utf16ToUtf8(values)),
                         FourLines(Utf16ToUtf8(units)), MarkOf(mark));
}

std::string LabEmpirical(const std::u16string& rows, int basis, bool completeWithRest,
                         const std::u16string& molarMass, const std::u16string& mark) {
  return LabEmpiricalJson(Utf16ToUtf8(rows), basis, completeWithRest, Utf16ToUtf8(molarMass),
                          MarkOf(mark));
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
  emscripten::function("labComposition", &LabComposition);
  emscripten::function("labSolution", &LabSolution);
  emscripten::function("labDilution", &LabDilution);
  emscripten::function("labEmpirical", &LabEmpirical);
}

}  // namespace
}  // namespace pesolab
