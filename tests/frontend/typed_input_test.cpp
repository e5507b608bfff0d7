// SPDX-License-Identifier: GPL-3.0-or-later
// Typed characters against the key presses they give, and taking back keys,
// checked against clicking the same keys on a second calculator.
#include "frontend/typed_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/calculator_fixture.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

constexpr char kBackspace = '\b';

char EffectLetter(TypedEffect effect) {
  switch (effect) {
    case TypedEffect::kPressed:
      return 'P';
    case TypedEffect::kJoined:
      return 'J';
    case TypedEffect::kWaiting:
      return 'W';
    case TypedEffect::kTakenBack:
      return 'T';
    case TypedEffect::kCollecting:
      return 'C';
    case TypedEffect::kBeep:
      return 'B';
  }
  return '?';
}

// A calculator driven through the typed-input layer.
struct Keyboard {
  RecordingPlatform platform;
  Calculator calculator{platform, '.'};
  TypedInput input{calculator, platform};

  // One letter per character (see EffectLetter); '\b' is Backspace.
  std::string Type(std::u32string_view text) {
    std::string effects;
    for (char32_t c : text) {
      const TypedResult result = c == kBackspace ? input.Backspace() : input.Type(c);
      effects += EffectLetter(result.effect);
    }
    return effects;
  }

  std::vector<std::string_view> FormulaCaptions() const {
    std::vector<std::string_view> captions;
    for (const CalculatorKey* key : input.FormulaKeys()) {
      captions.push_back(key->caption);
    }
    return captions;
  }
};

struct Clicked {
  RecordingPlatform platform;
  Calculator calculator{platform, '.'};

  void Click(const std::vector<std::string_view>& captions) {
    for (std::string_view caption : captions) {
      DispatchKey(calculator, Key(caption));
    }
  }
};

TEST(TypedInputTest, CharactersGiveTheirKeyPressesAndTheClickedState) {
  struct Case {
    std::u32string_view typed;
    std::string_view effects;
    std::vector<std::string_view> keys;  // the formula's keys afterwards
  };
  const Case kCases[] = {
      {U"H2O", "PPP", {"H", "2", "O"}},
      {U"Na", "PJ", {"Na"}},
      {U"NaCl", "PJPJ", {"Na", "Cl"}},
      {U"Co", "PJ", {"Co"}},
      {U"CO", "PP", {"C", "O"}},
      {U"Al2O3", "WPPPP", {"Al", "2", "O", "3"}},
      {U"C6H12O6", "PPPPPPP", {"C", "6", "H", "1", "2", "O", "6"}},
      {U"KMnO4", "PWPPP", {"K", "Mn", "O", "4"}},
      {U"CuSO4", "PJPPP", {"Cu", "S", "O", "4"}},
      // Lower-case letters that spell no symbol, and characters with no meaning.
      {U"Hx", "PB", {"H"}},
      {U"Naa", "PJB", {"Na"}},
      {U"N2a", "PPB", {"N", "2"}},
      {U"a", "B", {}},
      {U"Xe", "WB", {}},  // xenon: no key
      // A blank starts collecting the formula, to be read whole at Enter.
      {U"H 2", "PCC", {"H"}},
      // A refused character: nothing from it on is keyed.
      {U"H+é", "PBC", {"H"}},
      // A waiting letter followed by no small letter of a symbol is refused,
      // and nothing after it is keyed: ZNO never keys NO, FE2O3 never FO3.
      {U"Ax", "WB", {}},
      {U"AU", "WB", {}},
      {U"HA2", "PWB", {"H"}},
      {U"NAa", "PWB", {"N"}},
      {U"ZNO", "WBC", {}},
      {U"FE2O3", "PWBCC", {"F"}},
      {U"CACL2", "PWBCC", {"C"}},
      {U"ZnO", "WPP", {"Zn", "O"}},
      {U"HEO", "PWB", {"H"}},
      {U"MGO", "WBC", {}},
      {U"He", "PB", {"H"}},
      {U"Y2", "WB", {}},
      // Taking back keys, whole keys.
      {U"C\bO", "PTP", {"O"}},
      {U"Na\b", "PJT", {}},
      {U"H2O\b\b", "PPPTT", {"H"}},
      {U"NO\ba", "PPTJ", {"Na"}},
      {U"A\bl", "WTB", {}},
      {U"\b", "B", {}},
      {U"H\b\b", "PTB", {}},
      {U"H12\b3", "PPPTP", {"H", "1", "3"}},
  };
  for (const Case& c : kCases) {
    Keyboard typed;
    const std::string effects = typed.Type(c.typed);
    Clicked clicked;
    clicked.Click(c.keys);
    SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(c.keys));
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(typed.FormulaCaptions(), c.keys);
    EXPECT_EQ(typed.platform.DisplayText(), clicked.platform.DisplayText());
    EXPECT_EQ(typed.calculator.state(), clicked.calculator.state());
  }
}

// The display texts each box opened over, with the box's text: what a
// person saw as results.
std::vector<std::string> ShownAtBoxes(const std::vector<PlatformEvent>& events) {
  std::vector<std::string> shown;
  std::string display;
  for (const PlatformEvent& event : events) {
    if (event.kind == PlatformEvent::Kind::kDisplay) {
      display = event.text;
    } else {
      shown.push_back(display + " | " + event.text);
    }
  }
  return shown;
}

// What the same text pasted on a fresh calculator, then the molar-mass key,
// shows at its boxes; empty when the paste is refused.
std::vector<std::string> PastedAndComputed(std::string_view utf8) {
  Keyboard pasted;
  if (pasted.input.Paste(utf8).effect == TypedEffect::kBeep) {
    return {};
  }
  DispatchKey(pasted.calculator, Key("Massa Molar"));
  return ShownAtBoxes(pasted.platform.events());
}

// A number before any element is a coefficient and a count starting with 0
// is no key's reading: both are read whole at Enter, as when pasted.
TEST(TypedInputTest, CoefficientsAndZeroCountsAreReadWhole) {
  struct Case {
    std::u32string_view typed;
    std::string_view utf8;
    std::string_view refusal;  // empty: computed as pasted
  };
  const Case kCases[] = {
      {U"2H2O", "2H2O", ""},
      {U"H05", "H05", ""},
      {U"H0", "H0",
       "Fórmula recusada no caractere 2 (\"0\"): número zero (as teclas o contariam como 1)."},
      {U"2", "2", "Fórmula recusada no caractere 1 (\"2\"): coeficiente sem elemento depois dele."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.utf8);
    Keyboard typed;
    typed.Type(c.typed);
    EXPECT_TRUE(typed.input.IsCollecting());
    EXPECT_TRUE(typed.platform.events().empty() ||
                typed.platform.events().back().kind == PlatformEvent::Kind::kDisplay);
    const TypedResult entered = typed.input.Enter();
    EXPECT_EQ(entered.refusal, c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(ShownAtBoxes(typed.platform.events()), PastedAndComputed(c.utf8));
    } else {
      EXPECT_EQ(typed.input.PendingText(), c.utf8);
    }
  }
}

TEST(TypedInputTest, TakingBackOpensNoBoxAndKeepsTheConversionFields) {
  Keyboard typed;
  typed.platform.QueueAnswer("abc");  // a refused amount sets AmountText, ParseCode, Amount
  typed.Type(U"H");
  typed.input.Press(Key("mmol < > mg"));
  typed.Type(U"2O");
  const CalcState before = typed.calculator.state();
  typed.platform.ForgetEvents();

  EXPECT_EQ(typed.Type(U"\b"), "T");
  for (const PlatformEvent& event : typed.platform.events()) {
    EXPECT_EQ(event.kind, PlatformEvent::Kind::kDisplay);
  }
  EXPECT_EQ(typed.platform.DisplayText(), "H2");
  EXPECT_EQ(typed.calculator.state().ParseCode, before.ParseCode);
  EXPECT_EQ(typed.calculator.state().Amount, before.Amount);
  EXPECT_EQ(typed.calculator.state().AmountText, before.AmountText);
}

TEST(TypedInputTest, ResultsAndTheClearKeyEndTheFormula) {
  struct Case {
    std::string_view key;
    std::string_view effectAfter;  // of a following Backspace
  };
  for (const Case& c : {Case{"Massa Molar", "B"}, Case{"Limpar", "B"}}) {
    Keyboard typed;
    typed.Type(U"NaCl");
    EXPECT_EQ(typed.input.Press(Key(c.key)).effect, TypedEffect::kPressed);
    EXPECT_TRUE(typed.input.FormulaKeys().empty()) << c.key;
    EXPECT_EQ(typed.Type(U"\b"), c.effectAfter) << c.key;
  }
  // A refused result key leaves the formula to finish or take back.
  Keyboard typed;
  typed.Type(U"H");
  typed.platform.QueueAnswer("0");
  typed.input.Press(Key("mg < >  mmol"));
  EXPECT_EQ(typed.Type(U"a\b\b"), "BTT");
  EXPECT_EQ(typed.platform.DisplayText(), "");
}

TEST(TypedInputTest, ClickedElementTakesALowerCaseLetter) {
  Keyboard typed;
  typed.input.Press(Key("C"));
  EXPECT_EQ(typed.Type(U"l"), "J");
  EXPECT_EQ(typed.FormulaCaptions(), std::vector<std::string_view>{"Cl"});
}

TEST(TypedInputTest, EscapeOnNothingAndRefusedKeysBeep) {
  Keyboard typed;
  EXPECT_EQ(typed.input.Press(Key("Limpar")).effect, TypedEffect::kBeep);
  typed.Type(U"H1234567890123");
  EXPECT_EQ(typed.Type(U"4"), "B");  // a fourteenth digit is refused silently
  EXPECT_EQ(typed.platform.DisplayText(), "H1234567890123");
}

// What a typed character that keys nothing says beside the display.
TEST(TypedInputTest, RefusedCharactersSayWhy) {
  struct Case {
    std::u32string_view typed;  // the last character is the refused one
    std::string_view note;
  };
  constexpr std::string_view kNoSymbol =
      " não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *)";
  const std::string z = "\"Z\"" + std::string(kNoSymbol);
  const std::string x = "\"x\"" + std::string(kNoSymbol);
  const Case kCases[] = {
      {U"ZN", z},
      {U"He", "\"He\" não está entre os 58 elementos do programa"},
      {U"Ar", "\"Ar\" não está entre os 58 elementos do programa"},
      {U"Xe", "\"Xe\" não está entre os 58 elementos do programa"},
      {U"Y2", "\"Y\" não está entre os 58 elementos do programa"},
      {U"Kr", "\"Kr\" não está entre os 58 elementos do programa"},
      {U"Hx", x},
      {U"H12345678901234", "número com mais de 13 algarismos"},
  };
  for (const Case& c : kCases) {
    Keyboard typed;
    typed.Type(c.typed.substr(0, c.typed.size() - 1));
    const TypedResult result = typed.input.Type(c.typed.back());
    EXPECT_EQ(result.effect, TypedEffect::kBeep);
    EXPECT_EQ(result.note, c.note);
  }
}

TEST(TypedInputTest, WaitingLetterIsThePendingText) {
  Keyboard typed;
  typed.Type(U"NaA");
  EXPECT_EQ(typed.input.PendingText(), "A");
  EXPECT_EQ(typed.Type(U"\b"), "T");
  EXPECT_EQ(typed.input.PendingText(), "");
  EXPECT_EQ(typed.platform.DisplayText(), "Na");
  // Enter with a letter waiting computes nothing.
  typed.Type(U"Z");
  typed.platform.ForgetEvents();
  EXPECT_EQ(typed.input.Enter().effect, TypedEffect::kBeep);
  EXPECT_TRUE(typed.platform.events().empty());
}

// Brackets, dots and subscripts collect the formula until Enter, which keys
// what the same text pasted keys and gives its molar mass at once.
TEST(TypedInputTest, GroupFormulasTypedKeyWhatTheyKeyPasted) {
  struct Case {
    std::u32string_view typed;
    std::string_view pasted;  // UTF-8, the same text
    std::string_view display;
  };
  const Case kCases[] = {
      {U"Ca(OH)2", "Ca(OH)2", "CaO2H2"},
      {U"CuSO4·5H2O", "CuSO4·5H2O", "CuSO4H10O5"},
      {U"CuSO4.5H2O", "CuSO4.5H2O", "CuSO4H10O5"},
      {U"CuSO4 · 5H2O", "CuSO4 · 5H2O", "CuSO4H10O5"},
      {U"H₂O", "H₂O", "H2O"},
      {U"K4[Fe(CN)6]", "K4[Fe(CN)6]", "K4FeC6N6"},
      {U"(NH4)2SO4", "(NH4)2SO4", "N2H8SO4"},
  };
  for (const Case& c : kCases) {
    Keyboard typed;
    typed.Type(c.typed);
    EXPECT_TRUE(typed.input.IsCollecting());
    const TypedResult entered = typed.input.Enter();
    EXPECT_EQ(entered.refusal, "");
    EXPECT_EQ(entered.key, &Key("Massa Molar"));
    Keyboard pasted;
    pasted.input.Paste(c.pasted);
    EXPECT_EQ(pasted.platform.DisplayText(), c.display);
    const std::vector<std::string> shown = ShownAtBoxes(typed.platform.events());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, PastedAndComputed(c.pasted));
    EXPECT_EQ(typed.input.PendingText(), "");
  }
}

TEST(TypedInputTest, CollectedFormulaIsShownTakenBackDroppedOrRefused) {
  Keyboard typed;
  EXPECT_EQ(typed.Type(U"Ca(O"), "PJCC");
  EXPECT_EQ(typed.input.PendingText(), "Ca(O");
  EXPECT_EQ(typed.platform.DisplayText(), "Ca");  // nothing keyed yet
  EXPECT_EQ(typed.Type(U"\b\b"), "TT");           // back to the keyed formula
  EXPECT_FALSE(typed.input.IsCollecting());
  typed.Type(U"(OH");
  const CalcState before = typed.calculator.state();
  const TypedResult refused = typed.input.Enter();
  EXPECT_EQ(refused.refusal,
            "Fórmula recusada no caractere 3 (\"(\"): grupo aberto e não fechado.");
  EXPECT_EQ(typed.input.PendingText(), "Ca(OH");  // kept, to be mended
  EXPECT_EQ(typed.calculator.state(), before);
  EXPECT_EQ(typed.input.Escape().effect, TypedEffect::kTakenBack);
  EXPECT_EQ(typed.input.PendingText(), "");
  EXPECT_EQ(typed.platform.DisplayText(), "Ca");
  // A click drops it too; the click does what it always does.
  typed.Type(U"(");
  typed.input.Press(Key("H"));
  EXPECT_EQ(typed.input.PendingText(), "");
  EXPECT_EQ(typed.platform.DisplayText(), "CaH");
}

TEST(TypedInputTest, EnterAfterTypingGivesTheMolarMassAndClicksEndTyping) {
  Keyboard typed;
  EXPECT_FALSE(typed.input.Typing());
  typed.Type(U"H2O");
  EXPECT_TRUE(typed.input.Typing());
  const TypedResult result = typed.input.Enter();
  EXPECT_EQ(result.key, &Key("Massa Molar"));
  const std::vector<PlatformEvent>& events = typed.platform.events();
  EXPECT_NE(std::find(events.begin(), events.end(), Info("Anote o resultado e clique OK.")),
            events.end());
  EXPECT_EQ(typed.platform.DisplayText(), "");
  typed.input.Press(Key("C"));
  EXPECT_FALSE(typed.input.Typing());
  typed.Type(U"O");
  typed.input.EndTyping();
  EXPECT_FALSE(typed.input.Typing());
}

// Typed as a new user types them: a refused character keys nothing more,
// stays marked in the pending line with its note, and Enter computes
// nothing and says why again.
TEST(TypedInputTest, RefusedFormulaIsShownAndNeverComputed) {
  struct Case {
    std::u32string_view typed;
    std::string_view display;  // keyed before the refusal
    std::string line;          // the pending line
    std::string refusal;       // Enter's box
  };
  constexpr std::string_view kNoSymbol =
      " não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *)";
  const std::string e = "\"E\"" + std::string(kNoSymbol);
  const std::string z = "\"Z\"" + std::string(kNoSymbol);
  const std::string a = "\"A\"" + std::string(kNoSymbol);
  const std::string c = "\"c\"" + std::string(kNoSymbol);
  const std::string he = "\"He\" não está entre os 58 elementos do programa";
  const std::string ar = "\"Ar\" não está entre os 58 elementos do programa";
  const Case kCases[] = {
      {U"FE2O3", "F", "F«E»2O3 — " + e, "Fórmula recusada no caractere 2: " + e + "."},
      {U"ZNO", "", "«Z»NO — " + z, "Fórmula recusada no caractere 1: " + z + "."},
      {U"CACL2", "C", "C«A»CL2 — " + a, "Fórmula recusada no caractere 2: " + a + "."},
      {U"He", "H", "«He» — " + he, "Fórmula recusada no caractere 1: " + he + "."},
      {U"Ar", "", "«Ar» — " + ar, "Fórmula recusada no caractere 1: " + ar + "."},
      {U"co", "", "«c»o — " + c, "Fórmula recusada no caractere 1: " + c + "."},
      {U"H2Oe3", "H2O", "H2O«e»3 — \"e\"" + std::string(kNoSymbol),
       "Fórmula recusada no caractere 4: \"e\"" + std::string(kNoSymbol) + "."},
  };
  for (const Case& test : kCases) {
    Keyboard typed;
    typed.Type(test.typed);
    SCOPED_TRACE(typed.input.PendingText());
    EXPECT_EQ(typed.platform.DisplayText(), test.display);
    EXPECT_TRUE(typed.input.HasRefusal());
    EXPECT_EQ(typed.input.PendingLine(), test.line);
    const CalcState before = typed.calculator.state();
    typed.platform.ForgetEvents();
    for (int again = 0; again < 2; ++again) {
      const TypedResult entered = typed.input.Enter();
      EXPECT_EQ(entered.effect, TypedEffect::kBeep);
      EXPECT_EQ(entered.refusal, test.refusal);
      EXPECT_TRUE(typed.platform.events().empty());
      EXPECT_EQ(typed.calculator.state(), before);
      EXPECT_EQ(typed.input.PendingLine(), test.line);  // the note stays
    }
  }
}

TEST(TypedInputTest, BackspaceTakesBackTheRefusedCharacterAndEscapeDropsIt) {
  Keyboard typed;
  typed.Type(U"FE2O3");
  EXPECT_EQ(typed.Type(U"\b\b\b"), "TTT");
  EXPECT_EQ(typed.input.PendingText(), "FE");
  EXPECT_TRUE(typed.input.HasRefusal());
  // The refused E taken back: what was keyed is there to go on from.
  EXPECT_EQ(typed.Type(U"\b"), "T");
  EXPECT_FALSE(typed.input.HasRefusal());
  EXPECT_EQ(typed.input.PendingLine(), "");
  EXPECT_EQ(typed.Type(U"e2O3"), "JPPP");
  EXPECT_EQ(typed.FormulaCaptions(), (std::vector<std::string_view>{"Fe", "2", "O", "3"}));

  Keyboard escaped;
  escaped.Type(U"NaZN");
  EXPECT_EQ(escaped.input.Escape().effect, TypedEffect::kTakenBack);
  EXPECT_FALSE(escaped.input.HasRefusal());
  EXPECT_EQ(escaped.input.PendingLine(), "");
  EXPECT_EQ(escaped.platform.DisplayText(), "Na");
  // A refusal inside a collected formula is marked once Enter finds it.
  escaped.Type(U"(OH)x");
  EXPECT_FALSE(escaped.input.HasRefusal());
  escaped.input.Enter();
  EXPECT_TRUE(escaped.input.HasRefusal());
  EXPECT_TRUE(escaped.input.PendingLine().starts_with("Na(OH)«x» — "))
      << escaped.input.PendingLine();
  EXPECT_EQ(escaped.Type(U"\b"), "T");
  EXPECT_FALSE(escaped.input.HasRefusal());
}

// Nothing keyed: Enter says so, as the conversion keys do, and shows no
// result; the molar-mass key itself still shows the old "0 g/mol".
TEST(TypedInputTest, EnterWithNothingKeyedSaysSo) {
  const std::string enterFirst = "Introduza a fórmula primeiro!";
  Keyboard fresh;
  EXPECT_EQ(fresh.input.Enter().refusal, enterFirst);
  Keyboard afterRefusedPaste;
  EXPECT_NE(afterRefusedPaste.input.Paste("Ca(OH").refusal, "");
  EXPECT_EQ(afterRefusedPaste.input.Enter().refusal, enterFirst);
  Keyboard blanks;
  blanks.Type(U"  ");
  EXPECT_EQ(blanks.input.Enter().refusal, enterFirst);
  EXPECT_EQ(blanks.input.PendingText(), "");
  for (Keyboard* keyboard : {&fresh, &afterRefusedPaste, &blanks}) {
    EXPECT_TRUE(keyboard->platform.events().empty());
  }
  Keyboard clicked;
  clicked.input.Press(Key("Massa Molar"));
  EXPECT_EQ(ShownAtBoxes(clicked.platform.events()).back(),
            "0 g/mol | Anote o resultado e clique OK.");
}

// A decimal count is read as a hydrate dot; the pending line shows that
// reading before Enter computes it.
TEST(TypedInputTest, DecimalCountShowsItsHydrateReading) {
  Keyboard typed;
  typed.Type(U"Cu1.8S");
  EXPECT_EQ(typed.input.PendingText(), "Cu1.8S");
  EXPECT_EQ(typed.input.PendingLine(), "Cu·8S");
  EXPECT_EQ(ShownAtBoxes(typed.platform.events()), std::vector<std::string>{});
  typed.input.Enter();
  EXPECT_EQ(ShownAtBoxes(typed.platform.events()), PastedAndComputed("Cu·8S"));
}

// 127 "C2" fill 254 characters of the display.
std::u32string NearlyFullDisplay() {
  std::u32string text;
  for (int i = 0; i < 127; ++i) {
    text += U"C2";
  }
  return text;
}

TEST(TypedInputTest, TwoLetterSymbolThatWouldNotFitIsRefused) {
  struct Case {
    std::u32string_view tail;
    std::string_view effects;
    std::size_t displaySize;
  };
  const Case kCases[] = {
      {U"Na", "PB", 255},    // N fits, Na would not
      {U"Al", "WB", 254},    // Al would not fit, and A alone is no key
      {U"HNa", "PBC", 255},  // full display: N refused, nothing more keyed
  };
  for (const Case& c : kCases) {
    Keyboard typed;
    typed.Type(NearlyFullDisplay());
    ASSERT_EQ(typed.platform.DisplayText().size(), 254u);
    EXPECT_EQ(typed.Type(c.tail), c.effects);
    EXPECT_EQ(typed.platform.DisplayText().size(), c.displaySize);
  }
  // One character earlier the two letters still fit.
  Keyboard typed;
  typed.Type(NearlyFullDisplay().substr(2) + U"H");
  ASSERT_EQ(typed.platform.DisplayText().size(), 253u);
  EXPECT_EQ(typed.Type(U"Na"), "PJ");
  EXPECT_TRUE(typed.platform.DisplayText().ends_with("HNa"));
}

// Random formulas: element and digit keys, long enough at times to fill the
// display, with runs of digits long enough at times to fill the count.
std::vector<const CalculatorKey*> RandomFormula(std::mt19937& random) {
  std::vector<const CalculatorKey*> elements;
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kElement) {
      elements.push_back(&key);
    }
  }
  std::vector<const CalculatorKey*> keys;
  const int length = std::uniform_int_distribution<int>(1, 300)(random);
  // Counts too long for the calculator, in half the formulas: the first
  // refuses the rest of the formula.
  const bool longCounts = random() % 2 == 0;
  while (static_cast<int>(keys.size()) < length) {
    const int pick = std::uniform_int_distribution<int>(0, 99)(random);
    if (pick < 55 || keys.empty()) {
      keys.push_back(
          elements[std::uniform_int_distribution<std::size_t>(0, elements.size() - 1)(random)]);
    } else {
      // A count that starts with 0 is read whole, not keyed (see
      // CoefficientsAndZeroCountsAreReadWhole).
      const bool startsCount = keys.back()->kind == KeyKind::kElement;
      const int run = pick < 97 || !longCounts ? 1 : 15;
      for (int i = 0; i < run; ++i) {
        const int lowest = startsCount && i == 0 ? 1 : 0;
        keys.push_back(DigitKey(static_cast<char>('0' + lowest + random() % (10 - lowest))));
      }
    }
  }
  return keys;
}

std::u32string TypedText(const std::vector<const CalculatorKey*>& keys) {
  std::u32string text;
  for (const CalculatorKey* key : keys) {
    for (char c : key->caption) {
      text += static_cast<char32_t>(c);
    }
  }
  return text;
}

// What a click gives that typing gives too: a two-letter key that would not
// fit while its first letter alone would is typed as that one letter.
// cut counts how often that happened.
const CalculatorKey& ClickedFor(const CalculatorKey& key, std::string_view display, int& cut) {
  if (key.kind == KeyKind::kElement && key.caption.size() == 2 && display.size() == 254) {
    if (const CalculatorKey* first = ElementKeyWithSymbol(key.caption.substr(0, 1))) {
      ++cut;
      return *first;
    }
  }
  return key;
}

std::string Describe(const std::vector<const CalculatorKey*>& keys) {
  std::string text;
  for (const CalculatorKey* key : keys) {
    text += key->caption;
    text += ' ';
  }
  return text;
}

// Where typing a formula's keys stops keying as clicking them does: at a key
// the calculator refuses (the count or the display is full), or at a
// two-letter key whose second letter no longer fits. The typed character is
// refused there and nothing after it is keyed.
TEST(TypedInputProperty, TypingAFormulaGivesTheTranscriptOfClickingIt) {
  std::mt19937 random(20261224);
  int cut = 0;
  int refusals = 0;
  for (int round = 0; round < 400; ++round) {
    const std::vector<const CalculatorKey*> keys = RandomFormula(random);
    Keyboard typed;
    Clicked clicked;
    SCOPED_TRACE(Describe(keys));
    bool refused = false;
    for (const CalculatorKey* key : keys) {
      const std::string before(clicked.platform.DisplayText());
      const CalculatorKey& click = ClickedFor(*key, before, cut);
      DispatchKey(clicked.calculator, click);
      typed.Type(TypedText({key}));
      ASSERT_EQ(typed.platform.DisplayText(), clicked.platform.DisplayText());
      ASSERT_EQ(typed.calculator.state(), clicked.calculator.state());
      refused = &click != key || clicked.platform.DisplayText() == before;
      if (refused) {
        break;
      }
    }
    ASSERT_EQ(typed.input.HasRefusal(), refused);
    refusals += refused ? 1 : 0;
    // Boxes in the same order; display writes differ only by the joins.
    std::vector<PlatformEvent> typedBoxes;
    std::vector<PlatformEvent> clickedBoxes;
    for (const PlatformEvent& event : typed.platform.events()) {
      if (event.kind != PlatformEvent::Kind::kDisplay) {
        typedBoxes.push_back(event);
      }
    }
    for (const PlatformEvent& event : clicked.platform.events()) {
      if (event.kind != PlatformEvent::Kind::kDisplay) {
        clickedBoxes.push_back(event);
      }
    }
    ASSERT_EQ(typedBoxes, clickedBoxes);
  }
  EXPECT_GT(cut, 0) << "no formula met the display's edge with a two-letter key";
  EXPECT_GT(refusals, cut) << "no key was refused";
}

TEST(TypedInputProperty, BackspaceKTimesEqualsClickingAllButTheLastKKeys) {
  std::mt19937 random(5);
  int cut = 0;
  for (int round = 0; round < 400; ++round) {
    const std::vector<const CalculatorKey*> keys = RandomFormula(random);
    // The keys the calculator takes, as clicking them shows, up to the first
    // refused one; the refused key's characters stay pending when typed.
    Clicked reference;
    std::vector<const CalculatorKey*> taken;
    std::size_t typedKeys = keys.size();
    std::size_t pendingChars = 0;
    for (std::size_t at = 0; at < keys.size(); ++at) {
      const std::string before(reference.platform.DisplayText());
      const CalculatorKey& clicked = ClickedFor(*keys[at], before, cut);
      DispatchKey(reference.calculator, clicked);
      const bool changed = reference.platform.DisplayText() != before;
      if (changed) {
        taken.push_back(&clicked);
      }
      if (&clicked != keys[at] || !changed) {
        typedKeys = at + 1;
        pendingChars = keys[at]->caption.size() - (changed ? clicked.caption.size() : 0);
        break;
      }
    }
    const std::size_t all = pendingChars + taken.size();
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, all + 1)(random);

    Keyboard typed;
    typed.Type(TypedText({keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(typedKeys)}));
    std::size_t takenBack = 0;
    for (std::size_t i = 0; i < k; ++i) {
      takenBack += typed.input.Backspace().effect == TypedEffect::kTakenBack ? 1 : 0;
    }
    Clicked shorter;
    const std::size_t keysBack = std::min(k, all) - std::min(k, pendingChars);
    const std::size_t kept = taken.size() - keysBack;
    for (std::size_t i = 0; i < kept; ++i) {
      DispatchKey(shorter.calculator, *taken[i]);
    }
    SCOPED_TRACE(testing::Message() << Describe(keys) << " k=" << k);
    ASSERT_EQ(takenBack, std::min(k, all));
    ASSERT_EQ(typed.input.PendingText().empty(), k >= pendingChars);
    ASSERT_EQ(typed.platform.DisplayText(), shorter.platform.DisplayText());
    ASSERT_EQ(typed.calculator.state(), shorter.calculator.state());
  }
  EXPECT_GT(cut, 0) << "no formula met the display's edge with a two-letter key";
}

}  // namespace
}  // namespace pesolab
