// SPDX-License-Identifier: GPL-3.0-or-later
// No input gives a result for a formula other than the one written: over
// random formulas as people write them (any case, blanks, groups, hydrate
// dots, subscripts, elements no key has) and random typing, a paste either
// keys what the command line's expansion reads from the text or is refused
// visibly and changes nothing; typed and then Enter, the same text either
// shows the molar mass that pasting it and pressing the molar-mass key shows,
// or computes nothing and says why. Typed and pasted agree on every text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/element_table.h"
#include "calc/messages.h"
#include "formula/formula_expansion.h"
#include "tests/frontend/typing_session.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/random_formula.h"
#include "text/latin1.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

using Session = TypingSession;

// What the command line reads from text: the keys, or nothing (refused).
struct Reading {
  bool accepted = false;
  std::string display;
  CalcState state;
};

Reading ReadAsTheCommandLine(std::string_view text) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  Reading reading;
  if (expander.Expand(text, keys) || keys.empty()) {
    return reading;
  }
  RecordingPlatform platform;
  Calculator clicked(platform, '.');
  for (const CalculatorKey* key : keys) {
    DispatchKey(clicked, *key);
  }
  reading.accepted = true;
  reading.display = std::string(platform.DisplayText());
  reading.state = clicked.state();
  return reading;
}

enum class Outcome { kKeyed, kRefused, kThird };

// A paste is all or nothing.
Outcome Paste(std::string_view text, const Reading& reading, std::string& why) {
  Session session;
  const TypedResult result = session.input.Paste(text);
  const bool refused = result.effect == TypedEffect::kBeep;
  if (refused) {
    const bool unchanged = session.platform.events().empty() &&
                           session.calculator.state() == CalcState{} &&
                           session.platform.DisplayText().empty();
    why = unchanged ? "" : "a refused paste changed the calculator";
    return unchanged ? Outcome::kRefused : Outcome::kThird;
  }
  if (reading.accepted && session.platform.DisplayText() == reading.display &&
      session.calculator.state() == reading.state) {
    return Outcome::kKeyed;
  }
  why = "pasted, the display reads \"" + std::string(session.platform.DisplayText()) + "\"";
  return Outcome::kThird;
}

// The display texts each box opened over, with the box's text: the results
// a person saw. The box saying that a blank count counts as 1 is left out:
// "H1" keyed and "H" read from "H1" are the same formula.
std::vector<std::string> ShownAtBoxes(const std::vector<PlatformEvent>& events) {
  const std::string blankCount = Latin1ToUtf8(messages::kBlankCountIsOne);
  std::vector<std::string> shown;
  std::string display;
  for (const PlatformEvent& event : events) {
    if (event.kind == PlatformEvent::Kind::kDisplay) {
      display = event.text;
    } else if (event.text != blankCount) {
      shown.push_back(display + " | " + event.text);
    }
  }
  return shown;
}

// The same text pasted on a fresh calculator, then the molar-mass key: the
// boxes it shows; nothing when the paste is refused.
std::vector<std::string> PastedAndComputed(std::string_view text) {
  Session session;
  if (session.input.Paste(text).effect == TypedEffect::kBeep) {
    return {};
  }
  DispatchKey(session.calculator, CommandKey(KeyKind::kMolarMass));
  return ShownAtBoxes(session.platform.events());
}

// Typed character by character, then Enter: either the molar mass of
// exactly what the same text pasted keys, or nothing computed and a reason.
Outcome Type(std::string_view text, std::string& why) {
  Session session;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = DecodeUtf8Char(text, at);
    at += c.length;
    session.input.Type(c.code);
  }
  if (!ShownAtBoxes(session.platform.events()).empty()) {
    why = "typing alone opened a box";
    return Outcome::kThird;
  }
  const std::size_t eventsBefore = session.platform.events().size();
  const CalcState stateBefore = session.calculator.state();
  const TypedResult entered = session.input.Enter();
  const std::vector<std::string> pasted = PastedAndComputed(text);
  if (!entered.refusal.empty()) {
    if (session.platform.events().size() != eventsBefore ||
        session.calculator.state() != stateBefore) {
      why = "a refused Enter changed the calculator";
      return Outcome::kThird;
    }
    if (!pasted.empty()) {
      why = "typed refused (" + entered.refusal + "), pasted computed";
      return Outcome::kThird;
    }
    return Outcome::kRefused;
  }
  // Typing opened no box: every box is Enter's.
  const std::vector<std::string> shown = ShownAtBoxes(session.platform.events());
  if (shown.empty() || shown != pasted) {
    why = "typed, Enter showed " + testing::PrintToString(shown) + ", pasted " +
          testing::PrintToString(pasted);
    return Outcome::kThird;
  }
  return Outcome::kKeyed;
}

// Any characters a keyboard gives, in any order: letters of both cases,
// digits, brackets, dots, blanks and symbols of elements no key has.
std::string RandomTyping(std::mt19937& random) {
  constexpr const char* kPieces[] = {
      "A", "B", "C", "E", "F", "H",  "K",  "L",  "M", "N",  "O",  "S",  "Z",  "a", "c",
      "e", "l", "n", "o", "r", "u",  "x",  "0",  "1", "2",  "5",  "9",  "(",  ")", "[",
      "]", ".", "·", "*", " ", "He", "Ar", "Xe", "Y", "Cl", "Na", "Cu", "Fe", "₂", "+"};
  std::string text;
  const int length = std::uniform_int_distribution<int>(1, 10)(random);
  for (int i = 0; i < length; ++i) {
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
  }
  return text;
}

// Formulas as chemists write them, then as people type them: other hydrate
// dots, subscript counts, now and then an element no key has, in another
// case, with blanks here and there.
class WrittenFormula {
 public:
  explicit WrittenFormula(unsigned seed) : formulas_(seed, false), random_(seed) {}

  std::string Next() {
    std::string formula;
    const std::string written = formulas_.Next();
    for (std::size_t at = 0; at < written.size(); ++at) {
      const char c = written[at];
      if (written.compare(at, 2, "\xC2\xB7") == 0) {
        constexpr const char* kDots[] = {"·", "•", "⋅", "∙", " · ", " . ", "*"};
        formula += kDots[Between(0, 6)];
        ++at;
      } else if (c >= '0' && c <= '9' && at > 0 && !IsDigitOrDot(written[at - 1]) &&
                 Between(0, 3) == 0) {
        // A whole count in subscripts.
        for (; at < written.size() && written[at] >= '0' && written[at] <= '9'; ++at) {
          AppendUtf8(formula, U'\u2080' + static_cast<char32_t>(written[at] - '0'));
        }
        --at;
      } else {
        formula += c;
      }
    }
    if (Between(0, 9) == 0) {
      constexpr const char* kNoKey[] = {"He", "Ar", "Xe", "La", "Y", "Te", "Kr", "Ho"};
      formula += kNoKey[Between(0, 7)];
    }
    return Blanks(Recased(formula));
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  static bool IsDigitOrDot(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '*'; }

  std::string Recased(std::string formula) {
    const int how = Between(0, 3);  // as written, capitals, small letters, a few flipped
    for (char& c : formula) {
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (!letter || how == 0 || (how == 3 && Between(0, 9) != 0)) {
        continue;
      }
      const bool upper = how == 1 || (how == 3 && c >= 'a');
      c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                  : std::tolower(static_cast<unsigned char>(c)));
    }
    return formula;
  }

  std::string Blanks(std::string formula) {
    constexpr const char* kBlanks[] = {" ", "\u00A0", "\t", "\u2003"};
    if (Between(0, 3) == 0) {
      formula = kBlanks[Between(0, 3)] + formula;
    }
    if (Between(0, 3) == 0) {
      formula += kBlanks[Between(0, 3)];
    }
    if (Between(0, 5) == 0 && formula.size() > 2) {
      // Inside, at a character boundary.
      std::size_t at = static_cast<std::size_t>(Between(1, static_cast<int>(formula.size()) - 1));
      while (at < formula.size() && (static_cast<unsigned char>(formula[at]) & 0xC0) == 0x80) {
        ++at;
      }
      formula.insert(at, kBlanks[Between(0, 3)]);
    }
    return formula;
  }

  RandomFormula formulas_;
  std::mt19937 random_;
};

TEST(TypingProperty, EveryInputKeysTheFormulaAsWrittenOrIsRefusedVisibly) {
  // The traps found by hand, then random formulas.
  std::vector<std::string> texts = {
      "ZNO",        "CACL2",       "FE2O3",
      "MGO",        "NAC",         "HEO",
      "Cu SO4",     "Na Cl",       "Fe2 O3",
      "He",         "Ar",          "Xe",
      "La2O3",      "Y2O3",        "Te",
      "Ca(OH)2",    "CuSO4·5H2O",  "H₂O",
      "\u00A0H2O",  "H2O ",        "CuSO4 · 5H2O",
      "CuSO4•5H2O", "K4[Fe(CN)6]", "2H2O",
      "Ca(OH",      "CaOH)2",      "H12345678901234567890",
      "co",         "H0",          "H05",
      "2",          "Cu1.8S",      "Fe0.95O",
      "H 2",        "NaA",         " ",
  };
  std::string chlorine;
  for (int i = 0; i < 130; ++i) {
    chlorine += "Cl";
  }
  texts.push_back(chlorine);
  WrittenFormula random(20261225);
  for (int i = 0; i < 20000; ++i) {
    texts.push_back(random.Next());
  }
  std::mt19937 typing(20270104);
  for (int i = 0; i < 20000; ++i) {
    texts.push_back(RandomTyping(typing));
  }
  int typedKeyed = 0;
  int typedRefused = 0;
  int pastedKeyed = 0;
  int pastedRefused = 0;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const Reading reading = ReadAsTheCommandLine(text);
    std::string why;
    const Outcome pasted = Paste(text, reading, why);
    ASSERT_NE(pasted, Outcome::kThird) << why;
    (pasted == Outcome::kKeyed ? pastedKeyed : pastedRefused)++;
    const Outcome typed = Type(text, why);
    ASSERT_NE(typed, Outcome::kThird) << why;
    // Typed and pasted agree: both key the formula, or both refuse it.
    ASSERT_EQ(typed, pasted);
    (typed == Outcome::kKeyed ? typedKeyed : typedRefused)++;
  }
  std::cout << texts.size() << " formulas; pasted: " << pastedKeyed << " keyed as read, "
            << pastedRefused << " refused; typed: " << typedKeyed << " keyed as read, "
            << typedRefused << " refused; 0 otherwise\n";
  // Both outcomes must be common, or the formulas test little.
  EXPECT_GT(pastedKeyed, 3000);
  EXPECT_GT(pastedRefused, 3000);
  EXPECT_GT(typedKeyed, 1500);
}

}  // namespace
}  // namespace pesolab
