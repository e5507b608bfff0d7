// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "tests/support/calculator_fixture.h"
#include "tests/support/hex_text.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

using testing_hex::Hex;
using testing_hex::Real48FromHex;

// Six bytes of a Real48 in memory order. The first byte is the binary exponent, so raising it by
// one doubles the value: hydrogen starts with 81, and the H2 of the water case below has the same
// bytes after an 82.
constexpr std::string_view kCarbon = "84 04 56 0E 2D 40";
constexpr std::string_view kHydrogen = "81 D2 00 DE 02 01";
constexpr std::string_view kOxygen = "84 8B 6C E7 FB 7F";
constexpr std::string_view kZero = "00 00 00 00 00 00";

// Passes the integer through a Real48 store because AtomCount is compared as a Real48, rounding
// included.
Real48 Count(std::int64_t value) {
  return Real48::Store(ExtendedFromInt64(value));
}

using FormulaKeysTest = CalculatorTest;

// An element key commits the element before it and becomes the pending one; digits change just the
// pending count. For H, 2, O the O key adds 2 x hydrogen to FormulaMass, then oxygen waits in
// ElementMass with an empty count. A count left blank or keyed as 0 is committed as 1, which is
// why HH and H0O both leave plain hydrogen.
TEST_F(FormulaKeysTest, WorkedExamplesLeaveTheirDisplayAndState) {
  struct Case {
    std::vector<std::string_view> keys;
    std::string_view display;
    std::string_view formulaMass;
    std::string_view elementMass;
    // Zero when no digit follows the last element. The last row keys 2^40 + 1; a 40-bit
    // significand holds only even integers there, and the tie goes up to 1099511627778.
    std::int64_t atomCount;
    std::string_view countText;
  };
  const Case kCases[] = {
      {{"C"}, "C", kZero, kCarbon, 0, ""},
      {{"C", "H"}, "CH", kCarbon, kHydrogen, 0, ""},
      {{"C", "H", "4"}, "CH4", kCarbon, kHydrogen, 4, "4"},
      {{"H", "2", "O"}, "H2O", "82 D2 00 DE 02 01", kOxygen, 0, ""},
      {{"H", "H"}, "HH", kHydrogen, kHydrogen, 0, ""},
      {{"H", "0", "O"}, "H0O", kHydrogen, kOxygen, 0, ""},
      {{"C", "1", "2"}, "C12", kZero, kCarbon, 12, "12"},
      {{"H", "0", "5"}, "H05", kZero, kHydrogen, 5, "05"},
      {{"C", "O"}, "CO", kCarbon, kOxygen, 0, ""},
      {{"Co"}, "Co", kZero, "86 1D 5A 64 BB 6B", 0, ""},
      {{"Gd"}, "Gd", kZero, "88 00 00 00 40 1D", 0, ""},
      // A count is rounded by its store above 2^40.
      {{"H", "1", "0", "9", "9", "5", "1", "1", "6", "2", "7", "7", "7", "7"},
       "H1099511627777",
       kZero,
       kHydrogen,
       1099511627778,
       "1099511627777"},
  };
  for (const Case& c : kCases) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    for (std::string_view caption : c.keys) {
      ASSERT_EQ(DispatchKey(calculator, Key(caption)), std::nullopt);
    }
    SCOPED_TRACE(std::string(c.display));
    EXPECT_EQ(platform.DisplayText(), c.display);
    EXPECT_EQ(Hex(calculator.state().FormulaMass), c.formulaMass);
    EXPECT_EQ(Hex(calculator.state().ElementMass), c.elementMass);
    EXPECT_EQ(calculator.state().AtomCount, Count(c.atomCount));
    EXPECT_TRUE(calculator.state().TermMass.IsZero());
    EXPECT_EQ(calculator.state().CountText, c.countText);
  }
}

// Each display write holds the whole formula so far, not the added character. The expected mass is
// multiplied in extended precision and stored once, since a decimal constant could round
// differently.
TEST_F(FormulaKeysTest, EachKeyWritesTheDisplayOnceAndShowsNothing) {
  PressAll({"C", "1", "2", "H"});
  EXPECT_EQ(platform_.events(), (std::vector<PlatformEvent>{Display("C"), Display("C1"),
                                                            Display("C12"), Display("C12H")}));
  // The next element commits carbon x 12.
  EXPECT_EQ(state().FormulaMass,
            Real48::Store(ExtendedMul(Real48FromHex(kCarbon).Load(), Count(12).Load())));
}

TEST_F(FormulaKeysTest, DigitWithNothingKeyedAsksForAnElementAndChangesNothing) {
  // Four ways to have no pending element: a fresh calculator, after the clear key, after a molar
  // mass and after a conversion.
  const std::vector<std::vector<std::string_view>> kBefore = {
      {}, {"H", "2", "Limpar"}, {"C", "Massa Molar"}, {"H", "2", "O", "mg < >  mmol"}};
  for (const auto& keys : kBefore) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    // Needed by the conversion key of the last row; in the other rows it stays queued.
    platform.QueueAnswer("1000");
    for (std::string_view caption : keys) {
      DispatchKey(calculator, Key(caption));
    }
    platform.ForgetEvents();
    const CalcState before = calculator.state();
    DispatchKey(calculator, Key("7"));
    SCOPED_TRACE(keys.size());
    EXPECT_EQ(platform.events(),
              std::vector<PlatformEvent>{Info("Clíque no símbolo do elemento."_latin1)});
    EXPECT_EQ(platform.DisplayText(), "");
    EXPECT_EQ(calculator.state(), before);
  }
}

TEST_F(FormulaKeysTest, ClearResetsTheFormulaButNotTheConversionFields) {
  KeyFormula({"H"});
  platform_.QueueAnswer("abc");  // leaves AmountText, ParseCode and Amount set
  Press("mmol < > mg");
  PressAll({"2"});
  const CalcState before = state();
  ASSERT_EQ(before.ParseCode, 1);
  platform_.ForgetEvents();

  PressAll({"Limpar"});
  EXPECT_EQ(platform_.events(), std::vector<PlatformEvent>{Display("")});
  // Starts from a default state and copies over just the four fields that outlive the clear key,
  // so another field left set fails the comparison.
  CalcState expected;
  expected.ParseCode = before.ParseCode;
  expected.Amount = before.Amount;
  expected.ConversionResult = before.ConversionResult;
  expected.AmountText = before.AmountText;
  EXPECT_EQ(state(), expected);

  // The first element afterwards adds nothing to the formula mass.
  PressAll({"O"});
  EXPECT_EQ(platform_.DisplayText(), "O");
  EXPECT_TRUE(state().FormulaMass.IsZero());
}

TEST_F(FormulaKeysTest, FourteenthDigitChangesNothing) {
  KeyFormula({"H", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3"});
  const CalcState before = state();
  ASSERT_EQ(before.CountText, "1234567890123");
  // 1234567890123 is odd and above 2^40, so the store rounds it to 1234567890124, while CountText
  // keeps the digits as keyed.
  ASSERT_EQ(Hex(before.AtomCount), "A9 66 82 FD B8 0F");

  PressAll({"4", "5"});
  EXPECT_EQ(platform_.events(), std::vector<PlatformEvent>{});
  EXPECT_EQ(platform_.DisplayText(), "H1234567890123");
  EXPECT_EQ(state(), before);
}

TEST_F(FormulaKeysTest, KeyWhoseTextWouldNotShowWholeChangesNothing) {
  // Two characters per press: 127 presses give 254, so one more Cl would need 256 where the
  // display takes 255.
  for (int i = 0; i < 127; ++i) {
    PressAll({"Cl"});
  }
  ASSERT_EQ(platform_.DisplayText().size(), 254u);
  platform_.ForgetEvents();
  const CalcState before = state();

  // "Cl" would show as "C" and compute chlorine.
  PressAll({"Cl"});
  EXPECT_EQ(platform_.events(), std::vector<PlatformEvent>{});
  EXPECT_EQ(state(), before);

  // One character still fits; then nothing more does.
  PressAll({"2"});
  ASSERT_EQ(platform_.DisplayText().size(), 255u);
  const CalcState full = state();
  platform_.ForgetEvents();
  PressAll({"3", "H"});
  EXPECT_EQ(platform_.events(), std::vector<PlatformEvent>{});
  EXPECT_EQ(state(), full);
  // Had the refused 3 reached the count, the mass would be for 23 atoms while the display still
  // ended in 2.
  EXPECT_EQ(state().CountText, "2");
}

}  // namespace
}  // namespace pesolab
