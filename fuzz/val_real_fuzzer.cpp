// SPDX-License-Identifier: GPL-3.0-or-later
// ValReal on arbitrary bytes: it never fails loudly, reports a position inside
// the text or just past it, gives 0 on failure, and a success either stores
// into a Real48 or overflows it. Plain integers of up to 19 digits must read
// exactly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "text/ascii.h"

namespace pesolab::fuzz {
namespace {

// Positions are 16-bit, so texts must stay well inside that range.
constexpr std::size_t kLongestText = 32000;

// When the text is blanks, an optional sign and 1 to 19 digits, their exact
// value with its sign; otherwise nothing is known without a reference parser.
struct PlainInteger {
  bool applies = false;
  bool negative = false;
  std::uint64_t magnitude = 0;
};

PlainInteger ReadPlainInteger(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) {
    return {};
  }
  PlainInteger result;
  if (text[at] == '+' || text[at] == '-') {
    result.negative = text[at] == '-';
    ++at;
  }
  const std::string_view digits = text.substr(at);
  if (digits.empty() || digits.size() > 19) {
    return {};
  }
  for (char c : digits) {
    if (!IsAsciiDigit(c)) {
      return {};
    }
    result.magnitude = result.magnitude * 10 + static_cast<std::uint64_t>(c - '0');
  }
  result.applies = true;
  return result;
}

// The exact extended value of a 64-bit magnitude: normalised, nothing lost.
Extended ExactMagnitude(std::uint64_t magnitude, bool negative) {
  if (magnitude == 0) {
    return Extended{negative, 0, 0};
  }
  int shift = 0;
  while ((magnitude << shift) >> 63 == 0) {
    ++shift;
  }
  return Extended{negative, static_cast<std::uint16_t>(kExtendedBias + 63 - shift),
                  magnitude << shift};
}

void CheckValReal(std::string_view text) {
  const ValRealResult result = ValReal(text);
  const auto length = static_cast<std::int32_t>(text.size());
  Require(result.position >= 0 && result.position <= length + 1,
          "the position is 0 or lies in 1..length+1");
  if (result.position != 0) {
    Require(result.value == Extended{}, "a failed parse gives the value +0");
    return;
  }
  Require(!ExtendedIsNaN(result.value) && !ExtendedIsInf(result.value) &&
              !ExtendedIsUnsupported(result.value),
          "a successful parse gives a finite value");
  try {
    const Real48 stored = Real48::Store(result.value);
    static_cast<void>(stored);
  } catch (const FloatOverflowError&) {
    // Values beyond the Real48 range pass the parse and fail at the store.
  }
  const PlainInteger plain = ReadPlainInteger(text);
  if (plain.applies) {
    Require(result.value == ExactMagnitude(plain.magnitude, plain.negative),
            "an integer of up to 19 digits reads exactly, its sign kept");
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > pesolab::fuzz::kLongestText) {
    return 0;
  }
  pesolab::fuzz::CheckValReal(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
