// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "numbers/number_scanner.h"
#include "numbers/number_text.h"

namespace pesolab {
namespace {

constexpr int kExponentLimit = 4998;
// Positions are 16-bit: the one past the last character read must fit.
constexpr std::size_t kLongestText = std::numeric_limits<std::int16_t>::max() - 1;

// exponent - fractionDigits as a 16-bit power. Below -32768 the result is
// zero (or stays infinite) either way, so the power is clamped there.
std::int16_t DecimalPower(int exponent, int fractionDigits) {
  return static_cast<std::int16_t>(
      std::max(exponent - fractionDigits, int{std::numeric_limits<std::int16_t>::min()}));
}

// Digits of the given base after the exponent's sign. All of them are read,
// however many, so a failure points past the last one; the value stops
// growing once it is out of range, so it can neither wrap nor overflow.
std::optional<int> ReadExponentMagnitude(NumberScanner& scanner, int base) {
  if (scanner.PeekDigitValue(base) < 0) {
    return std::nullopt;
  }
  int magnitude = 0;
  for (int digit; (digit = scanner.PeekDigitValue(base)) >= 0; scanner.Skip()) {
    magnitude = std::min(magnitude * base + digit, kExponentLimit + 1);
  }
  return magnitude;
}

}  // namespace

ValRealResult ValReal(std::string_view text) {
  NumberScanner scanner(text.substr(0, kLongestText));
  const auto failure = [&scanner] {
    return ValRealResult{Extended{}, static_cast<std::int16_t>(scanner.index() + 1)};
  };

  scanner.SkipBlanks();
  if (scanner.AtEnd()) {
    return failure();
  }
  const bool negative = scanner.ReadSign();
  const std::size_t mantissaStart = scanner.index();
  Extended accumulator{};
  scanner.ReadDigits(accumulator);
  int fractionDigits = 0;
  if (scanner.Accept('.')) {
    fractionDigits = scanner.ReadDigits(accumulator);
  }
  if (scanner.index() == mantissaStart) {
    return failure();
  }

  int exponent = 0;
  if (scanner.AcceptExponentMark()) {
    const bool negativeExponent = scanner.ReadSign();
    const int base = scanner.Accept('$') ? 16 : 10;
    const std::optional<int> magnitude = ReadExponentMagnitude(scanner, base);
    if (!magnitude || *magnitude > kExponentLimit) {
      return failure();
    }
    exponent = negativeExponent ? -*magnitude : *magnitude;
  }

  const Extended value = ScaleByPowerOfTen(accumulator, DecimalPower(exponent, fractionDigits));
  if (ExtendedIsInf(value)) {
    return failure();  // beyond the extended range
  }
  if (!scanner.AtEnd()) {
    return failure();
  }
  return {negative ? ExtendedNegate(value) : value, 0};
}

}  // namespace pesolab
