// The element, digit and clear keys allocate nothing on the heap: every
// operator new of this test program is counted, and the platform keeps its
// display in fixed storage, so any count comes from calc/ or numbers/.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "numbers/short_string.h"

namespace {

// The one counter operator new needs; nothing else in this program writes it.
std::atomic<long> allocationCount{0};

}  // namespace

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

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
  const long before = allocationCount.load();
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
  const long after = allocationCount.load();
  EXPECT_EQ(after - before, 0);
  // The counter sees what the program allocates.
  const std::string longText(100, 'x');
  EXPECT_GT(allocationCount.load(), after);
}

}  // namespace
}  // namespace pesolab
