/*
 * Checks how pasted UTF-8 text becomes key presses. PasteFormula feeds the text to a TypedInput,
 * which drives the calculator, and the recording platform shows what reached the display.
 * Characters before a stop stay keyed, and the result carries the place and character of the stop.
 * Input typed before the paste counts too, so the TypedInput must be the one already in use.
 */
#include "calc/formula_paste.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator_fixture.h"

namespace pesolab {
namespace {

TEST(FormulaPasteTest, TypesTheTextOrStopsAtTheFirstCharacterThatIsNoPartOfAFormula) {
  struct Case {
    std::string_view pasted;  // UTF-8
    std::string_view display;
    // Counts characters from 1, not bytes, which leaves 0 free to mean no stop.
    std::size_t stopPosition;  // 0: no stop
    std::string_view stopCharacter;
  };
  const Case kCases[] = {
      {"H2O", "H2O", 0, ""},       {"  NaCl\r\n", "NaCl", 0, ""},
      {"H₂SO₄", "H2SO4", 0, ""},   {"H2O x", "H2O", 4, " "},
      {"NaCl!", "NaCl", 5, "!"},   {"C6H12O6é", "C6H12O6", 8, "é"},
      {"Hx", "H", 2, "x"},         {"2H", "", 1, "2"},  // no box for a digit with nothing keyed
      {"NaA", "Na", 3, "A"},                            // a letter left waiting
      {"H\xff", "H", 2, "\uFFFD"}, {"  ", "", 0, ""},
      {"→H", "", 1, "→"},
  };
  for (const Case& c : kCases) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    TypedInput input(calculator, platform);
    const PasteResult result = PasteFormula(input, platform, c.pasted);
    SCOPED_TRACE(std::string(c.pasted));
    EXPECT_EQ(platform.DisplayText(), c.display);
    // A digit key with nothing keyed would open a box; a paste reports 2H through its result
    // instead.
    for (const Event& event : platform.events()) {
      EXPECT_EQ(event.kind, Event::Kind::kDisplay);
    }
    ASSERT_EQ(result.stop.has_value(), c.stopPosition != 0);
    if (result.stop) {
      EXPECT_EQ(result.stop->position, c.stopPosition);
      EXPECT_EQ(result.stop->character, c.stopCharacter);
    }
    EXPECT_FALSE(input.IsWaiting());
  }
}

TEST(FormulaPasteTest, ContinuesTheFormulaBeingKeyedAndNamesTheLastKey) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  TypedInput input(calculator, platform);
  // Leaves N waiting for a second letter; the pasted a then completes Na.
  input.Type(U'N');
  const PasteResult result = PasteFormula(input, platform, "aCl");
  EXPECT_EQ(platform.DisplayText(), "NaCl");
  ASSERT_NE(result.lastKey, nullptr);
  EXPECT_EQ(result.lastKey->caption, "Cl");
}

TEST(FormulaPasteTest, StopMessage) {
  EXPECT_EQ(PasteStopMessage({3, "x"}), "Colagem interrompida no caractere 3: \"x\".");
}

}  // namespace
}  // namespace pesolab
