#include "frontend/formula_paste.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/calculator_fixture.h"

namespace pesolab {
namespace {

TEST(FormulaPasteTest, TypesTheTextOrStopsAtTheFirstCharacterThatIsNoPartOfAFormula) {
  struct Case {
    std::string_view pasted;  // UTF-8
    std::string_view display;
    std::size_t stopPosition;  // 0: no stop
    std::string_view stopCharacter;
  };
  const Case kCases[] = {
      {"H2O", "H2O", 0, ""},
      {"  NaCl\r\n", "NaCl", 0, ""},
      {"H₂SO₄", "H2SO4", 0, ""},
      {"H2O x", "H2O", 4, " "},
      {"NaCl!", "NaCl", 5, "!"},
      {"C6H12O6é", "C6H12O6", 8, "é"},
      {"Hx", "H", 2, "x"},
      {"A2", "", 2, "2"},     // no box for a digit with nothing keyed
      {"2H", "H2", 0, ""},    // a leading coefficient
      {"NaA", "Na", 3, "A"},  // a letter left waiting
      {"H\xff", "H", 2, "\uFFFD"},
      {"  ", "", 0, ""},
      {"→H", "", 1, "→"},
      // Group formulas: the keys the command-line driver presses, or nothing.
      {"Ca(OH)2", "CaO2H2", 0, ""},
      {"CuSO4·5H2O", "CuSO4H10O5", 0, ""},
      {"CuSO4.5H2O\n", "CuSO4H10O5", 0, ""},
      {"K4[Fe(CN)6]", "K4FeC6N6", 0, ""},
      {"2H₂O", "H4O2", 0, ""},
      {"Ca(OH)0", "", 7, "0"},
      {" Ca(OH", "", 4, "("},
      {"Ca(Xy)2", "", 4, "X"},
      {"H2O·", "", 4, "·"},
  };
  for (const Case& c : kCases) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    TypedInput input(calculator, platform);
    const PasteResult result = PasteFormula(input, platform, c.pasted);
    SCOPED_TRACE(std::string(c.pasted));
    EXPECT_EQ(platform.DisplayText(), c.display);
    for (const PlatformEvent& event : platform.events()) {
      EXPECT_EQ(event.kind, PlatformEvent::Kind::kDisplay);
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
  input.Type(U'N');
  const PasteResult result = PasteFormula(input, platform, "aCl");
  EXPECT_EQ(platform.DisplayText(), "NaCl");
  ASSERT_NE(result.lastKey, nullptr);
  EXPECT_EQ(result.lastKey->caption, "Cl");
}

TEST(FormulaPasteTest, GroupFormulaPressesTheKeysOfItsExpansion) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  TypedInput input(calculator, platform);
  EXPECT_FALSE(PasteFormula(input, platform, "Al2(SO4)3").stop.has_value());
  RecordingPlatform clickedPlatform;
  Calculator clicked(clickedPlatform, '.');
  for (std::string_view caption : {"Al", "2", "S", "3", "O", "1", "2"}) {
    DispatchKey(clicked, Key(caption));
  }
  EXPECT_EQ(platform.DisplayText(), clickedPlatform.DisplayText());
  EXPECT_EQ(calculator.state(), clicked.state());
  // Taken back key by key like typed keys.
  input.Backspace();
  EXPECT_EQ(platform.DisplayText(), "Al2S3O1");
}

TEST(FormulaPasteTest, GroupFormulaThatWouldNotFitTypesNothing) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  TypedInput input(calculator, platform);
  for (int i = 0; i < 125; ++i) {
    input.Type(U'C');
    input.Type(U'2');
  }
  ASSERT_EQ(platform.DisplayText().size(), 250u);
  const PasteResult result = PasteFormula(input, platform, "Ca(OH)2");  // 6 more
  ASSERT_TRUE(result.stop.has_value());
  EXPECT_EQ(result.stop->position, 1u);
  EXPECT_EQ(platform.DisplayText().size(), 250u);
  EXPECT_FALSE(PasteFormula(input, platform, "(OH)2").stop.has_value());  // 4 more fit
  EXPECT_EQ(platform.DisplayText().size(), 254u);
}

TEST(FormulaPasteTest, EmptyTextAfterAWaitingLetterTypesNothing) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  TypedInput input(calculator, platform);
  input.Type(U'E');
  EXPECT_FALSE(PasteFormula(input, platform, " \n").stop.has_value());
  EXPECT_TRUE(input.IsWaiting());
  EXPECT_EQ(input.Type(U'u').effect, TypedEffect::kPressed);
  EXPECT_EQ(platform.DisplayText(), "Eu");
}

TEST(FormulaPasteTest, StopMessage) {
  EXPECT_EQ(PasteStopMessage({3, "x"}), "Colagem interrompida no caractere 3: \"x\".");
}

}  // namespace
}  // namespace pesolab
