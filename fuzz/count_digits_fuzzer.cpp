// SPDX-License-Identifier: GPL-3.0-or-later
// The digit keys on any run of digits (one byte each, its value modulo 10,
// after a byte that picks the decimal mark): each key extends the count it
// has, and the stored count must stay the count's text read as a number.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/element_table.h"
#include "fuzz/fuzz_require.h"
#include "numbers/number_text.h"

namespace pesolab::fuzz {
namespace {

class DisplayOnlyPlatform : public Platform {
 public:
  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override { display_.assign(text); }
  void ShowInfo(std::string_view) override {}
  void ShowError(std::string_view) override {}
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return {}; }

 private:
  std::string display_;
};

void CheckCountDigits(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  const char mark = (data[0] & 1) != 0 ? ',' : '.';
  DisplayOnlyPlatform platform;
  Calculator calculator(platform, mark);
  const std::span<const ElementKey> elements = ElementTable();
  calculator.EnterElement(elements[data[0] % elements.size()]);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] >= 250) {  // now and then the next element, which starts a new count
      calculator.EnterElement(elements[data[i] % elements.size()]);
      continue;
    }
    calculator.EnterDigit(static_cast<char>('0' + data[i] % 10));
    const CalcState& state = calculator.state();
    Require(state.AtomCount == Real48::Store(TextToReal(state.CountText.view(), mark)),
            "the stored count is its text read as a number");
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckCountDigits(data, size);
  return 0;
}
