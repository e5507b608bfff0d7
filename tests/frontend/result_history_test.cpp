// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/result_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculator_fixture.h"

namespace pesolab {
namespace {

// A calculator whose results are noted, keys pressed as the front end does.
struct Watched {
  RecordingPlatform platform;
  std::vector<ResultRow> rows;
  ResultWatch watch{platform, [this](const ResultRow& row) {
                      // The note is not open yet when the row comes.
                      EXPECT_EQ(platform.events().back().kind, PlatformEvent::Kind::kDisplay);
                      rows.push_back(row);
                    }};
  Calculator calculator{watch, '.'};

  void Press(const std::vector<std::string_view>& captions) {
    for (std::string_view caption : captions) {
      watch.BeginKey();
      DispatchKey(calculator, Key(caption));
    }
  }
};

ResultRow Row(std::string formula, std::string molarMass, std::string amount = {},
              std::string amountUnit = {}, std::string result = {}, std::string resultUnit = {}) {
  ResultRow row;
  row.formula = std::move(formula);
  row.molarMass = std::move(molarMass);
  row.amount = std::move(amount);
  row.amountUnit = std::move(amountUnit);
  row.result = std::move(result);
  row.resultUnit = std::move(resultUnit);
  return row;
}

// A molar mass is a row; a conversion notes its molar mass (a row without a
// result) and then its result, which completes that row: one row, numbers
// and units apart.
TEST(ResultWatchTest, EachResultIsOneRow) {
  struct Case {
    std::vector<std::string_view> keys;
    std::vector<std::string> answers;
    std::vector<ResultRow> history;  // after ResultHistory::Add of every reported row
  };
  const Case kCases[] = {
      {{"H", "2", "O", "Massa Molar"}, {}, {Row("H2O", "18.0148000000")}},
      {{"H", "2", "O", "mg < >  mmol"},
       {"1000"},
       {Row("H2O", "18.0148000000", "1000", "mg", "55.5099140706", "mmol")}},
      {{"H", "2", "O", "mmol < > mg"},
       {"2"},
       {Row("H2O", "18.0148000000", "2", "mmol", "36.0296000000", "mg")}},
      // A refused amount, then the molar mass: no amount in its row.
      {{"C", "mmol < > mg", "Massa Molar"}, {"x"}, {Row("C", "12.0109999999")}},
      // Refusals and faults add nothing; a fault after the molar mass's note
      // leaves that row without a result.
      {{"mg < >  mmol", "3"}, {}, {}},
      {{"H", "mg < >  mmol"}, {"0"}, {}},
      {{"U", "mmol < > mg"}, {"1E37"}, {Row("U", "238.030000000", "1E37", "mmol")}},
      // The key's "0 g/mol" of nothing keyed is no result of a formula.
      {{"Massa Molar"}, {}, {}},
      {{"H", "Massa Molar", "Massa Molar"}, {}, {Row("H", "1.00790000000")}},
  };
  for (const Case& c : kCases) {
    Watched watched;
    for (const std::string& answer : c.answers) {
      watched.platform.QueueAnswer(answer);
    }
    watched.Press(c.keys);
    SCOPED_TRACE(testing::PrintToString(c.keys));
    ResultHistory history;
    for (const ResultRow& row : watched.rows) {
      history.Add(row);
    }
    ASSERT_EQ(history.rows().size(), c.history.size());
    for (std::size_t i = 0; i < c.history.size(); ++i) {
      ResultRow got = history.rows()[i];
      got.completesLast = false;
      EXPECT_EQ(got, c.history[i]);
    }
  }
}

// Typed and then Enter, a formula is keyed and computed by one piece of
// work: the row has the formula computed, not the display the work began on.
TEST(ResultWatchTest, FormulaKeyedWithinTheWorkIsTheRowsFormula) {
  Watched watched;
  watched.Press({"C", "Na"});
  watched.watch.BeginKey();
  watched.calculator.Clear();
  for (std::string_view caption : {"Ca", "O", "2", "H", "2", "Massa Molar"}) {
    DispatchKey(watched.calculator, Key(caption));
  }
  ASSERT_EQ(watched.rows.size(), 1u);
  EXPECT_EQ(watched.rows[0].formula, "CaO2H2");
}

TEST(ResultHistoryTest, KeepsTheNewestThousandRows) {
  ResultHistory history;
  for (int i = 0; i < 1002; ++i) {
    history.Add(Row(std::to_string(i), ""));
  }
  ASSERT_EQ(history.rows().size(), ResultHistory::kMaxRows);
  EXPECT_EQ(history.rows().front().formula, "2");
  EXPECT_EQ(history.rows().back().formula, "1001");
  history.Clear();
  EXPECT_TRUE(history.rows().empty());
}

TEST(ResultHistoryTest, CopiesRowsAsTabSeparatedLines) {
  ResultRow a = Row("H2O", "18.0148000000");
  a.time = "10:00:01";
  ResultRow b = Row("H2O", "18.0148000000", "1000", "mg", "55.5099140706", "mmol");
  b.time = "10:00:09";
  const ResultRow* rows[] = {&a, &b};
  EXPECT_EQ(TabSeparated(rows),
            "10:00:01\tH2O\t18.0148000000\t\t\t\t\n"
            "10:00:09\tH2O\t18.0148000000\t1000\tmg\t55.5099140706\tmmol\n");
}

TEST(ResultHistoryTest, TheTypedAmountTakesTheMarkOfTheResults) {
  const struct {
    std::string typed;
    char mark;
    std::string written;
  } cases[] = {{"0.5", ',', "0,5"}, {"0.5", '.', "0.5"}, {"1000", ',', "1000"}, {"", ',', ""}};
  for (const auto& c : cases) {
    ResultRow row = Row("H2O", "18,0148000000", c.typed, "mmol", "9,00740000000", "mg");
    WriteAmountWithMark(row, c.mark);
    EXPECT_EQ(row.amount, c.written) << c.typed << " with " << c.mark;
    EXPECT_EQ(row.molarMass, "18,0148000000");
  }
}

TEST(ResultHistoryTest, AResultCompletesTheRowOfItsMolarMass) {
  ResultHistory history;
  ResultRow first = Row("H2O", "18.0148000000", "1000", "mg");
  first.time = "10:00:01";
  history.Add(first);
  ResultRow completed = Row("H2O", "18.0148000000", "1000", "mg", "55.5099140706", "mmol");
  completed.time = "10:00:02";
  completed.completesLast = true;
  history.Add(completed);
  ASSERT_EQ(history.rows().size(), 1u);
  EXPECT_EQ(history.rows()[0].result, "55.5099140706");
  EXPECT_EQ(history.rows()[0].time, "10:00:01");  // when it was first shown
}

}  // namespace
}  // namespace pesolab
