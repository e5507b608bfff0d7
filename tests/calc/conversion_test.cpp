// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/hex_text.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

using testing_hex::Hex;

// Captions of the two conversion keys, passed to Key() and Press(). They must match the key
// table's text exactly, including the two blanks before "mmol" in the first.
constexpr std::string_view kMgToMmol = "mg < >  mmol";
constexpr std::string_view kMmolToMg = "mmol < > mg";
const PlatformEvent kAskMg = Ask("Entre com a massa, em miligramas. "_latin1);
const PlatformEvent kAskMmol = Ask("Entre com a quantidade de matéria, em mmols. "_latin1);
// Expected when the last element keyed has no count: after H2O or C90H, but not after C90 or
// H99999.
const PlatformEvent kBlankCount =
    Info("Valores em branco ou zero serão considerados como 1 !"_latin1);
const PlatformEvent kNoteMolarMass = Info("Anote a massa molar e clique OK."_latin1);
const PlatformEvent kNoteMmol = Info("Anote a quantidade de matéria e clique OK."_latin1);
const PlatformEvent kNoteMg = Info("Anote a massa em miligramas e clique OK."_latin1);
const PlatformEvent kEnterNumbers = Error("Entre com valores numéricos."_latin1);
const PlatformEvent kInvalid = Error("ERRO - Valores Inválidos !"_latin1);

// 2 * 1.0079 + 15.999 = 18.0148 g/mol. It ends in an element without a count, so a conversion that
// gets past its checks also shows kBlankCount.
const std::vector<std::string_view> kWater = {"H", "2", "O"};

struct Case {
  std::vector<std::string_view> formula;
  std::string_view key;
  // An empty string is a different case from Cancel: the box was confirmed with nothing in it.
  // Both end in kEnterNumbers.
  std::optional<std::string> answer;  // nullopt: Cancel
  // The complete list, in order, from the conversion key on. Its last entry also decides which
  // state checks Run makes.
  std::vector<PlatformEvent> events;
};

class ConversionTest : public CalculatorTest {
 protected:
  // Runs one case on its own platform and calculator, not the fixture's, so no amount or unused
  // answer carries over to the next case.
  void Run(const Case& c) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    for (std::string_view caption : c.formula) {
      DispatchKey(calculator, Key(caption));
    }
    // Drops what keying the formula recorded, so that a case lists the conversion's events alone.
    platform.ForgetEvents();
    // A copy, because the key press below changes the calculator's state.
    const CalcState before = calculator.state();
    const std::string displayBefore(platform.DisplayText());
    // Queued before the key is dispatched, because the input box asks for it during that call.
    // With an empty formula no box opens and the answer stays unused.
    platform.QueueAnswer(c.answer);

    EXPECT_EQ(DispatchKey(calculator, Key(c.key)), std::nullopt);
    SCOPED_TRACE(std::string(c.key) + " " + c.answer.value_or("(cancel)"));
    EXPECT_EQ(platform.events(), c.events);

    const CalcState& after = calculator.state();
    // A completed conversion ends by emptying the display; a refusal ends with a message box. That
    // last event tells the two apart.
    if (platform.events().back() != Display("")) {
      // A refusal leaves the formula as it was.
      EXPECT_EQ(platform.DisplayText(), displayBefore);
      // Amount, AmountText and ParseCode are left out on purpose: a refused amount may stay in the
      // state, as RefusedAmountIsKeptAsTyped shows.
      EXPECT_EQ(after.FormulaMass, before.FormulaMass);
      EXPECT_EQ(after.ElementMass, before.ElementMass);
      EXPECT_EQ(after.AtomCount, before.AtomCount);
      EXPECT_EQ(after.TermMass, before.TermMass);
      EXPECT_EQ(after.CountText, before.CountText);
      return;
    }
    // A completed conversion leaves the typed amount and the result behind.
    const ValRealResult parsed = ValReal(*c.answer);
    // Starts from a fresh state, so each field not set below must be back at its initial value:
    // the formula is gone.
    CalcState expected;
    expected.Amount = Real48::Store(parsed.value);
    // Copied from the actual state, so the comparison below doesn't test it. The result is checked
    // through the text displayed for it.
    expected.ConversionResult = after.ConversionResult;
    expected.AmountText.Assign(*c.answer);
    EXPECT_EQ(after, expected);
  }
};

// Milligrams divided by g/mol give mmol, and mmol times g/mol give milligrams, with no factor of
// 1000: 1000 / 18.0148 = 55.5099..., 2 * 18.0148 = 36.0296. The expected texts are cut, not
// rounded: 1.984343685E-8 appears as 1.98434368E-8.
TEST_F(ConversionTest, ShowTheMolarMassThenTheResult) {
  const Case kCases[] = {
      {kWater,
       kMgToMmol,
       "1000",
       {kAskMg, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("55.5099140706 mmol"), kNoteMmol, Display("")}},
      {kWater,
       kMgToMmol,
       "1",
       {kAskMg, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("0.05550991407 mmol"), kNoteMmol, Display("")}},
      {{"C", "9", "0", "H"},
       kMgToMmol,
       "1000",
       {kAskMg, kBlankCount, Display("1081.99789999 g/mol"), kNoteMolarMass,
        Display("0.92421621151 mmol"), kNoteMmol, Display("")}},
      // The quotient's exponent is kept: 1.984343685088E-8 mmol.
      {{"H", "9", "9", "9", "9", "9"},
       kMgToMmol,
       "0.002",
       {kAskMg, Display("100788.9921 g/mol"), kNoteMolarMass, Display("1.98434368E-8 mmol"),
        kNoteMmol, Display("")}},
      {kWater,
       kMmolToMg,
       "1",
       {kAskMmol, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("18.0148000000 mg"), kNoteMg, Display("")}},
      {kWater,
       kMmolToMg,
       "2",
       {kAskMmol, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("36.0296000000 mg"), kNoteMg, Display("")}},
      {kWater,
       kMmolToMg,
       " 5",
       {kAskMmol, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("90.0740000000 mg"), kNoteMg, Display("")}},
      {kWater,
       kMmolToMg,
       "0.0011",
       {kAskMmol, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("0.01981627999 mg"), kNoteMg, Display("")}},
      // The pending term is not limit-tested.
      {{"C", "9", "0"},
       kMmolToMg,
       "1",
       {kAskMmol, Display("1080.99000000 g/mol"), kNoteMolarMass, Display("1080.99000000 mg"),
        kNoteMg, Display("")}},
      // Thirteen characters are still taken whole.
      {kWater,
       kMgToMmol,
       "1234567890123",
       {kAskMg, kBlankCount, Display("18.0148000000 g/mol"), kNoteMolarMass,
        Display("68530757495.1 mmol"), kNoteMmol, Display("")}},
  };
  for (const Case& c : kCases) {
    Run(c);
  }
}

TEST_F(ConversionTest, RefusalsKeepTheFormula) {
  const Case kCases[] = {
      // Nothing keyed: no input box.
      {{}, kMgToMmol, "1", {Info("Introduza a fórmula primeiro!"_latin1)}},
      {{"H", "Massa Molar"}, kMmolToMg, "1", {Info("Introduza a fórmula primeiro!"_latin1)}},
      {kWater, kMgToMmol, std::nullopt, {kAskMg, kEnterNumbers}},
      {kWater, kMmolToMg, "", {kAskMmol, kEnterNumbers}},
      {kWater, kMmolToMg, "1,5", {kAskMmol, kEnterNumbers}},
      {kWater, kMgToMmol, "5 ", {kAskMg, kEnterNumbers}},
      // Longer than the 13 characters the amount can hold.
      {kWater, kMgToMmol, "12345678901234", {kAskMg, kEnterNumbers}},
      {kWater, kMmolToMg, "1234567890.12345", {kAskMmol, kEnterNumbers}},
      {kWater, kMmolToMg, "0.001", {kAskMmol, kInvalid}},
      {kWater, kMgToMmol, "0", {kAskMg, kInvalid}},
      {kWater, kMgToMmol, "-5", {kAskMg, kInvalid}},
      {kWater, kMmolToMg, "1E-39", {kAskMmol, kInvalid}},
      // Committed formula masses at the limits.
      {{"C", "9", "0", "H"}, kMmolToMg, "1", {kAskMmol, kInvalid}},
      {{"C", "9", "9", "9", "9", "9", "9", "9", "9", "H"}, kMgToMmol, "1", {kAskMg, kInvalid}},
  };
  for (const Case& c : kCases) {
    Run(c);
  }
}

// Uses the fixture's single calculator throughout, so each step starts from the state the previous
// one left.
TEST_F(ConversionTest, RefusedAmountIsKeptAsTyped) {
  KeyFormula(kWater);
  platform_.QueueAnswer("1,5");
  Press(kMgToMmol);
  EXPECT_EQ(state().AmountText, "1,5");
  // The parse code is the 1-based position where reading stopped. Only '.' is a decimal mark here,
  // so "1,5" stops at the comma, position 2.
  EXPECT_EQ(state().ParseCode, 2);
  // A failed parse yields zero, not the 1 read before the comma.
  EXPECT_TRUE(state().Amount.IsZero());

  platform_.QueueAnswer("0.001");
  Press(kMmolToMg);
  EXPECT_EQ(state().AmountText, "0.001");
  EXPECT_EQ(state().ParseCode, 0);
  // The amount is stored before the limit check refuses it. These bytes are 0.001: exponent byte
  // 77 hex gives 2^-10, and the significand is 1.024.
  EXPECT_EQ(Hex(state().Amount), "77 8D 97 6E 12 03");

  // Too long: nothing at all changes.
  const CalcState before = state();
  // Fourteen characters, one more than the amount text holds, so the "0.001" of the previous step
  // must survive.
  platform_.QueueAnswer("12345678901234");
  Press(kMmolToMg);
  EXPECT_EQ(state(), before);
}

// 1E39 is a readable number but lies above the largest Real48, about 1.7E38, so storing it faults.
// The typed text is already kept by then; the amount and parse code are not.
TEST_F(ConversionTest, AmountTooLargeToStoreFaultsBeforeTheParseResultIsKept) {
  KeyFormula(kWater);
  platform_.QueueAnswer("x");
  Press(kMmolToMg);
  // A code other than 0 is needed first: 1E39 parses with code 0, so a 1 that survives proves the
  // new code was not written.
  ASSERT_EQ(state().ParseCode, 1);
  const CalcState before = state();
  for (std::string_view key : {kMgToMmol, kMmolToMg}) {
    platform_.ForgetEvents();
    platform_.QueueAnswer("1E39");
    EXPECT_EQ(Press(key), "Floating point overflow.");
    // The one event is the input box; the fault comes before any notice or molar mass.
    EXPECT_EQ(platform_.events().size(), 1u);
    EXPECT_EQ(platform_.DisplayText(), "H2O");
    CalcState expected = before;
    expected.AmountText.Assign("1E39");
    EXPECT_EQ(state(), expected);
  }
}

// 1E37 fits a Real48, but 1E37 * 18.0148 = 1.8E38 does not. The fault therefore comes after the
// notes and after the display is emptied.
TEST_F(ConversionTest, ProductTooLargeToStoreClearsTheFormulaBeforeTheFault) {
  KeyFormula(kWater);
  platform_.QueueAnswer("1E37");
  EXPECT_EQ(Press(kMmolToMg), "Floating point overflow.");
  EXPECT_EQ(platform_.events(),
            (std::vector<PlatformEvent>{kAskMmol, kBlankCount, Display("18.0148000000 g/mol"),
                                        kNoteMolarMass, Display("")}));
  // ConversionResult keeps its initial value, because the product could not be stored.
  CalcState expected;
  expected.AmountText.Assign("1E37");
  expected.Amount = Real48::Store(ValReal("1E37").value);
  EXPECT_EQ(state(), expected);

  // The next keys start a new formula.
  platform_.ForgetEvents();
  // A digit with no element before it is refused, which shows that the formula really is empty
  // after the fault.
  PressAll({"2"});
  EXPECT_EQ(platform_.events(),
            std::vector<PlatformEvent>{Info("Clíque no símbolo do elemento."_latin1)});
}

}  // namespace
}  // namespace pesolab
