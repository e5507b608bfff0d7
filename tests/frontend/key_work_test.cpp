// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/key_work.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/calculator_fixture.h"

namespace pesolab {
namespace {

// Runs pieces of key work through RunKeyWork and records what comes out: result rows through the
// watch's callback, fault texts through the fault callback. The watch wraps the recording
// platform, so the platform is declared before it.
struct KeyWorkTest : testing::Test {
  RecordingPlatform platform;
  std::vector<ResultRow> rows;
  ResultWatch watch{platform, [this](const ResultRow& row) { rows.push_back(row); }};
  std::vector<std::string> faults;

  TypedResult Run(const std::function<TypedResult()>& work) {
    return RunKeyWork(watch, work, [this](std::string_view fault) { faults.emplace_back(fault); });
  }
};

TEST_F(KeyWorkTest, FaultsReachTheFaultBoxAndNothingEscapes) {
  const TypedResult kept = Run([] {
    return TypedResult{TypedEffect::kPressed, nullptr, "Floating point overflow."};
  });
  EXPECT_EQ(kept.fault, "Floating point overflow.");
  const TypedResult thrown =
      Run([]() -> TypedResult { throw std::runtime_error("Out of memory"); });
  EXPECT_EQ(thrown.effect, TypedEffect::kPressed);
  EXPECT_EQ(thrown.key, nullptr);
  // A thrown value that is no standard exception still has to end as a fault text. Of the three
  // faults, the first already ends in a period and is passed on unchanged, while "Out of memory"
  // gains one.
  Run([]() -> TypedResult { throw 42; });
  EXPECT_EQ(faults, (std::vector<std::string>{"Floating point overflow.", "Out of memory.",
                                              "Unknown error."}));
}

TEST_F(KeyWorkTest, EachKeyBeginsForTheResultWatch) {
  // The row's formula is the display as it was when the result key began.
  Calculator calculator(watch, '.');
  // Calculator and input both write to the watch, not to the platform behind it, so that it sees
  // the display. Four keys run, but just the result key yields a row.
  TypedInput input(calculator, watch);
  for (const std::string_view caption : {"H", "2", "O", "Massa Molar"}) {
    Run([&] { return input.Press(Key(caption)); });
  }
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0].formula, "H2O");
  EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace pesolab
