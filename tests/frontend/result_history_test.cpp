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

ResultRow Row(std::string formula, std::string amount, std::string result) {
  return ResultRow{{}, std::move(formula), std::move(amount), std::move(result)};
}

TEST(ResultWatchTest, EachNoteOverAResultAddsARow) {
  struct Case {
    std::vector<std::string_view> keys;
    std::vector<std::string> answers;
    std::vector<ResultRow> rows;
  };
  const Case kCases[] = {
      {{"H", "2", "O", "Massa Molar"}, {}, {Row("H2O", "", "18.0148000000 g/mol")}},
      {{"H", "2", "O", "mg < >  mmol"},
       {"1000"},
       {Row("H2O", "1000", "18.0148000000 g/mol"), Row("H2O", "1000", "55.5099140706 mmol")}},
      // A refused amount, then the molar mass: no amount in its row.
      {{"C", "mmol < > mg", "Massa Molar"}, {"x"}, {Row("C", "", "12.0109999999 g/mol")}},
      // Refusals and faults add nothing; a fault after the molar mass's note
      // leaves that one row.
      {{"mg < >  mmol", "3"}, {}, {}},
      {{"H", "mg < >  mmol"}, {"0"}, {}},
      {{"U", "mmol < > mg"}, {"1E37"}, {Row("U", "1E37", "238.030000000 g/mol")}},
  };
  for (const Case& c : kCases) {
    Watched watched;
    for (const std::string& answer : c.answers) {
      watched.platform.QueueAnswer(answer);
    }
    watched.Press(c.keys);
    SCOPED_TRACE(testing::PrintToString(c.keys));
    ASSERT_EQ(watched.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(watched.rows[i].formula, c.rows[i].formula);
      EXPECT_EQ(watched.rows[i].amount, c.rows[i].amount);
      EXPECT_EQ(watched.rows[i].result, c.rows[i].result);
    }
  }
}

TEST(ResultHistoryTest, KeepsTheNewestThousandRows) {
  ResultHistory history;
  for (int i = 0; i < 1002; ++i) {
    history.Add(Row(std::to_string(i), "", ""));
  }
  ASSERT_EQ(history.rows().size(), ResultHistory::kMaxRows);
  EXPECT_EQ(history.rows().front().formula, "2");
  EXPECT_EQ(history.rows().back().formula, "1001");
  history.Clear();
  EXPECT_TRUE(history.rows().empty());
}

TEST(ResultHistoryTest, CopiesRowsAsTabSeparatedLines) {
  const ResultRow a{"10:00:01", "H2O", "", "18.0148000000 g/mol"};
  const ResultRow b{"10:00:09", "H2O", "1000", "55.5099129382 mmol"};
  const ResultRow* rows[] = {&a, &b};
  EXPECT_EQ(TabSeparated(rows),
            "10:00:01\tH2O\t\t18.0148000000 g/mol\n10:00:09\tH2O\t1000\t55.5099129382 mmol\n");
}

}  // namespace
}  // namespace pesolab
