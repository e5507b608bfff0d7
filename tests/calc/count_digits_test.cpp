// SPDX-License-Identifier: GPL-3.0-or-later
// A digit key extends the count it has instead of reading the count's text
// again: the stored count must equal the text read as a number, for every
// count of 1 to 13 digits, where a Real48's 40 bits start to round.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "numbers/number_text.h"
#include "tests/support/recording_platform.h"

namespace pesolab {
namespace {

// Keys an element and then the count's digits one by one; after each digit
// the stored count must be the one the text reads as.
void ExpectCountReadsAsText(std::string_view digits, char mark) {
  RecordingPlatform platform;
  Calculator calculator(platform, mark);
  calculator.EnterElement(ElementTable().front());
  for (const char digit : digits) {
    calculator.EnterDigit(digit);
    const CalcState& state = calculator.state();
    ASSERT_EQ(state.AtomCount, Real48::Store(TextToReal(state.CountText.view(), mark)))
        << "count " << state.CountText.view() << " of " << digits;
  }
  EXPECT_EQ(calculator.state().CountText, digits.substr(0, kCountTextCapacity));
}

TEST(CountDigitsTest, EdgeCountsEqualTheirTextReadAsANumber) {
  const std::vector<std::string_view> kCounts = {
      "0",
      "00",
      "0000000000001",
      "1",
      "9",
      "10",
      "9999999999999",  // the largest count
      "1000000000000",
      "1099511627775",  // 2^40 - 1: the most a Real48 holds exactly
      "1099511627776",  // 2^40
      "1099511627777",  // 2^40 + 1: rounds
      "2199023255553",  // 2^41 + 1: half a unit, ties away from zero
      "2199023255555",
      "8796093022209",  // 2^43 + 1
      "8796093022215",
      "99999999999999",  // one digit too many: the last is refused
  };
  for (const std::string_view count : kCounts) {
    for (const char mark : {'.', ','}) {
      ExpectCountReadsAsText(count, mark);
    }
  }
}

TEST(CountDigitsTest, RandomCountsEqualTheirTextReadAsANumber) {
  std::mt19937_64 random(1313);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string digits(1 + random() % kCountTextCapacity, '0');
    for (char& digit : digits) {
      digit = static_cast<char>('0' + random() % 10);
    }
    ExpectCountReadsAsText(digits, '.');
  }
}

// The next element and the clear key start the count from nothing again.
TEST(CountDigitsTest, ElementAndClearKeysStartTheCountAgain) {
  RecordingPlatform platform;
  Calculator calculator(platform, '.');
  calculator.EnterElement(ElementTable().front());
  for (const char digit : std::string_view("12345")) {
    calculator.EnterDigit(digit);
  }
  calculator.EnterElement(ElementTable().back());
  calculator.EnterDigit('7');
  EXPECT_EQ(calculator.state().CountText, "7");
  EXPECT_EQ(calculator.state().AtomCount, Real48::Store(ExtendedFromInt64(7)));
  calculator.Clear();
  calculator.EnterElement(ElementTable().front());
  calculator.EnterDigit('3');
  EXPECT_EQ(calculator.state().AtomCount, Real48::Store(ExtendedFromInt64(3)));
}

}  // namespace
}  // namespace pesolab
