// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "tests/support/calculator_fixture.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

// Comes first when the pending count is blank or zero: C and H0 bring it, C2 does not.
const PlatformEvent kBlankCount =
    Info("Valores em branco ou zero serão considerados como 1 !"_latin1);
const PlatformEvent kNoteResult = Info("Anote o resultado e clique OK."_latin1);

struct Case {
  std::vector<std::string_view> keys;
  std::vector<PlatformEvent> events;  // of the molar-mass key
};

// The order of events matters here: the result is on the display before the note box opens, and
// the display is emptied only after that box returns. Results are cut, not rounded, which is why
// carbon shows as 12.0109999999.
TEST(MolarMassTest, ShowsTheResultWhileTheNoteIsOpenThenStartsAfresh) {
  const Case kCases[] = {
      {{"C"}, {kBlankCount, Display("12.0109999999 g/mol"), kNoteResult, Display("")}},
      {{"H", "2", "O"}, {kBlankCount, Display("18.0148000000 g/mol"), kNoteResult, Display("")}},
      {{"C", "2"}, {Display("24.0219999999 g/mol"), kNoteResult, Display("")}},
      {{"H", "0"}, {kBlankCount, Display("1.00790000000 g/mol"), kNoteResult, Display("")}},
      {{"H", "H"}, {kBlankCount, Display("2.01580000000 g/mol"), kNoteResult, Display("")}},
      // The pending term is never limit-tested.
      {{"C", "9", "9", "9", "9", "9", "9", "9", "9"},
       {Display("1201099987.98 g/mol"), kNoteResult, Display("")}},
      // Nothing keyed: no test for an empty formula.
      {{}, {kBlankCount, Display("0 g/mol"), kNoteResult, Display("")}},
      {{"C", "Massa Molar"}, {kBlankCount, Display("0 g/mol"), kNoteResult, Display("")}},
  };
  for (const Case& c : kCases) {
    RecordingPlatform platform;
    Calculator calculator(platform, '.');
    for (std::string_view caption : c.keys) {
      DispatchKey(calculator, Key(caption));
    }
    // Drops the events of the setup keys; in the last row these include a first Massa Molar.
    platform.ForgetEvents();
    EXPECT_EQ(DispatchKey(calculator, Key("Massa Molar")), std::nullopt);
    SCOPED_TRACE(c.keys.size());
    EXPECT_EQ(platform.events(), c.events);
    // No conversion has run, so the fields that the clear key would keep are at their defaults as
    // well.
    EXPECT_EQ(calculator.state(), CalcState{});
  }
}

using MolarMassKeyTest = CalculatorTest;

// The H key commits the carbon term, about 1.2 x 10^9, and a committed mass is tested against the
// limit of 999999. The same term passes while it is still pending.
TEST_F(MolarMassKeyTest, CommittedMassAtTheLimitIsRefusedAndNothingChanges) {
  KeyFormula({"C", "9", "9", "9", "9", "9", "9", "9", "9", "H", "2"});
  const CalcState before = state();
  PressAll({"Massa Molar"});
  EXPECT_EQ(platform_.events(),
            std::vector<PlatformEvent>{Error("ERRO - Valores Inválidos !"_latin1)});
  EXPECT_EQ(platform_.DisplayText(), "C99999999H2");
  EXPECT_EQ(state(), before);
}

TEST(MolarMassDecimalMarkTest, ResultsUseTheRegionalMark) {
  RecordingPlatform platform;
  Calculator calculator(platform, ',');
  DispatchKey(calculator, Key("C"));
  DispatchKey(calculator, Key("Massa Molar"));
  // Events are not forgotten here: index 0 is the write of C, 1 the blank-count box and 2 the
  // result.
  EXPECT_EQ(platform.events()[2], Display("12,0109999999 g/mol"));
}

}  // namespace
}  // namespace pesolab
