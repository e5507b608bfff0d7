// SPDX-License-Identifier: GPL-3.0-or-later
// The element, digit and clear keys allocate nothing on the heap: every
// operator new of this test program is counted (allocation_counter.cpp), and
// the platform keeps its display in fixed storage, so any count comes from
// calc/ or numbers/.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "calc/calculator.h"
#include "calc/key_table.h"
#include "numbers/short_string.h"

namespace pesolab {
namespace {

class FixedPlatform : public Platform {
 public:
  std::string_view DisplayText() const override { return display_.view(); }
  void SetDisplayText(std::string_view text) override { display_.Assign(text); }
  void ShowInfo(std::string_view) override {}
  void ShowError(std::string_view) override {}
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return {}; }

 private:
  ShortString<kShortStringMax> display_;
};

TEST(KeyAllocationTest, ElementDigitAndClearKeysAllocateNothing) {
  FixedPlatform platform;
  Calculator calculator(platform, ',');
  const long before = AllocationCount();
  // Every element and digit key, each element with a count of 13 digits,
  // until the display is full; then the clear key and the same once more.
  for (int round = 0; round < 2; ++round) {
    while (platform.DisplayText().size() < kShortStringMax) {
      for (const CalculatorKey& key : CalculatorKeys()) {
        if (key.kind == KeyKind::kElement || key.kind == KeyKind::kDigit) {
          DispatchKey(calculator, key);
        }
      }
    }
    calculator.Clear();
  }
  const long after = AllocationCount();
  EXPECT_EQ(after - before, 0);
  // The counter sees what the program allocates.
  const std::string longText(100, 'x');
  EXPECT_GT(AllocationCount(), after);
}

}  // namespace
}  // namespace pesolab
