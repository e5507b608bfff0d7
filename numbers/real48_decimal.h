// SPDX-License-Identifier: GPL-3.0-or-later
// A Real48 constant from its decimal text, as a compiler stores a real
// constant: the Real48 nearest to the exact decimal value (a tie goes away
// from zero, as Real48::Store rounds). The element tables' weights are made
// this way; for the 58 of the keys it gives their stored words exactly.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

namespace real48_decimal {

// The binary digits of quotient / divisor, most significant first: those of
// the whole part, then those of the fraction by long division.
struct BinaryDigits {
  std::uint64_t whole;
  int wholeBits;
  std::uint64_t remainder;
  std::uint64_t divisor;

  constexpr unsigned Next() {
    if (wholeBits > 0) {
      --wholeBits;
      return static_cast<unsigned>((whole >> wholeBits) & 1u);
    }
    remainder *= 2;
    if (remainder >= divisor) {
      remainder -= divisor;
      return 1;
    }
    return 0;
  }
};

}  // namespace real48_decimal

// text: digits, optionally a "." and more digits ("12.011", "97"); at most 19
// digits, at most 18 after the point. Anything else, or a value a Real48
// cannot hold, throws std::invalid_argument (in a constant expression: does
// not compile). Zero gives +0.
constexpr Real48 Real48FromDecimal(std::string_view text) {
  std::uint64_t digits = 0;
  std::uint64_t divisor = 1;
  std::size_t count = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9' || count == 19 || (point && divisor == 1'000'000'000'000'000'000)) {
      throw std::invalid_argument("not a plain decimal of at most 19 digits");
    }
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    ++count;
    if (point) {
      divisor *= 10;
    }
  }
  if (count == 0) {
    throw std::invalid_argument("no digits");
  }
  if (digits == 0) {
    return Real48{};
  }

  const std::uint64_t whole = digits / divisor;
  const int wholeBits = static_cast<int>(std::bit_width(whole));
  real48_decimal::BinaryDigits source{whole, wholeBits, digits % divisor, divisor};
  // The value lies in [2^exponent, 2^(exponent + 1)).
  int exponent = whole != 0 ? wholeBits - 1 : -1;
  while (source.Next() == 0) {
    --exponent;
  }
  std::uint64_t significand = 1;
  for (int bit = 1; bit < 40; ++bit) {
    significand = significand * 2 + source.Next();
  }
  // Half an ulp or more rounds up: nearest, a tie away from zero.
  if (source.Next() == 1) {
    ++significand;
    if (significand == std::uint64_t{1} << 40) {
      significand >>= 1;
      ++exponent;
    }
  }
  const int biased = exponent + 129;
  if (biased < 1 || biased > 255) {
    throw std::invalid_argument("out of a Real48's range");
  }
  const std::uint64_t fraction = significand - (std::uint64_t{1} << 39);
  Real48::Bytes bytes{static_cast<std::uint8_t>(biased)};
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  return Real48(bytes);
}

}  // namespace pesolab
