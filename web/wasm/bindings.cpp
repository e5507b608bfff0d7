// The page's interface to the calculator: keys pressed by control name,
// characters typed, boxes answered, and JSON replies (web/core/session_json.h);
// the windows' layouts (web/core/layout_json.h).
#include <emscripten/bind.h>

#include <algorithm>
#include <string>

#include "numbers/system_decimal_mark.h"
#include "text/latin1.h"
#include "web/core/key_session.h"
#include "web/core/layout_json.h"
#include "web/core/session_json.h"

namespace pesolab {
namespace {

class WebCalculator {
 public:
  // decimalMark: the browser's separator as text; anything but one Latin-1
  // character gives ".".
  explicit WebCalculator(const std::string& decimalMark)
      : session_(DecimalMarkFromLocaleText(decimalMark, "UTF-8")) {}

  // An unknown control, or a key while a box is open, changes nothing.
  std::string Press(const std::string& control) {
    const auto keys = CalculatorKeys();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [&](const CalculatorKey& k) { return k.control == control; });
    if (found != keys.end()) {
      session_.Press(*found);
    }
    return Reply();
  }

  std::string Type(unsigned codePoint) {
    session_.Type(static_cast<char32_t>(codePoint));
    return Reply();
  }

  std::string Backspace() {
    session_.Backspace();
    return Reply();
  }

  // Escape drops the text typed but not keyed, or is "Limpar".
  std::string Escape() {
    session_.Escape();
    return Reply();
  }

  // Enter after typing keys the collected formula or gives the molar mass.
  std::string Enter() {
    session_.Enter();
    return Reply();
  }

  // The focus moved to another key: Enter presses it again.
  std::string EndTyping() {
    session_.EndTyping();
    return Reply();
  }

  std::string Paste(const std::string& utf8Text) {
    session_.Paste(utf8Text);
    return Reply();
  }

  // ok false is Cancel (or the box's close button). A character Latin-1
  // lacks becomes one that fails the parse, as in the desktop input box.
  std::string Answer(bool ok, const std::string& editedUtf8) {
    if (ok) {
      session_.Answer(Utf8ToLatin1Replacing(editedUtf8, '?'));
    } else {
      session_.Answer(std::nullopt);
    }
    return Reply();
  }

  std::string Reply() { return SessionReplyJson(session_.TakeEvents(), session_); }

 private:
  KeySession session_;
};

std::string KeysJson() {
  return CalculatorKeysJson();
}

std::string LayoutJson() {
  return WindowLayoutsJson();
}

EMSCRIPTEN_BINDINGS(pesolab) {
  emscripten::class_<WebCalculator>("Calculator")
      .constructor<const std::string&>()
      .function("press", &WebCalculator::Press)
      .function("type", &WebCalculator::Type)
      .function("backspace", &WebCalculator::Backspace)
      .function("escape", &WebCalculator::Escape)
      .function("enter", &WebCalculator::Enter)
      .function("endTyping", &WebCalculator::EndTyping)
      .function("paste", &WebCalculator::Paste)
      .function("answer", &WebCalculator::Answer)
      .function("reply", &WebCalculator::Reply);
  emscripten::function("keys", &KeysJson);
  emscripten::function("layout", &LayoutJson);
}

}  // namespace
}  // namespace pesolab
