// SPDX-License-Identifier: GPL-3.0-or-later
// The 128-bit unsigned integer of the extended arithmetic: the compiler's own
// where it has one, else two 64-bit halves in standard C++. Building with
// PESOLAB_PORTABLE_MATH takes the halves everywhere, so that path is tested
// on the machines that have the fast one.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace pesolab {

// The full product of two 64-bit numbers, from four 32-bit partial products.
struct WideProduct {
  std::uint64_t high;
  std::uint64_t low;
};

inline constexpr WideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32;
  const std::uint64_t b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // At most 3 * (2^32 - 1): no overflow.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// (high:low) / divisor for high < divisor and a divisor with its top bit
// set: long division in two 32-bit digits, each estimated from the divisor's
// top half and corrected at most twice.
inline constexpr QuotientRemainder DivideNormalized(std::uint64_t high, std::uint64_t low,
                                                    std::uint64_t divisor) {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (kDigit - 1);
  const std::uint64_t digit1 = low >> 32, digit0 = low & (kDigit - 1);

  std::uint64_t q1 = high / divisorHigh;
  std::uint64_t rest = high - q1 * divisorHigh;
  while (q1 >= kDigit || q1 * divisorLow > ((rest << 32) | digit1)) {
    --q1;
    rest += divisorHigh;
    if (rest >= kDigit) {
      break;
    }
  }
  const std::uint64_t partial = (high << 32) + digit1 - q1 * divisor;  // below the divisor

  std::uint64_t q0 = partial / divisorHigh;
  rest = partial - q0 * divisorHigh;
  while (q0 >= kDigit || q0 * divisorLow > ((rest << 32) | digit0)) {
    --q0;
    rest += divisorHigh;
    if (rest >= kDigit) {
      break;
    }
  }
  return {(q1 << 32) | q0, (partial << 32) + digit0 - q0 * divisor};
}

// (high:low) / divisor for high < divisor, so the quotient fits in 64 bits:
// the divisor brought to its top bit, the dividend with it.
inline constexpr QuotientRemainder DivideNarrow(std::uint64_t high, std::uint64_t low,
                                                std::uint64_t divisor) {
  const int shift = std::countl_zero(divisor);
  if (shift == 0) {
    return DivideNormalized(high, low, divisor);
  }
  const QuotientRemainder scaled =
      DivideNormalized((high << shift) | (low >> (64 - shift)), low << shift, divisor << shift);
  return {scaled.quotient, scaled.remainder >> shift};
}

// The operations the extended arithmetic uses, with the built-in type's
// meaning: wrap-around modulo 2^128, shift counts 0..127.
class PortableUInt128 {
 public:
  constexpr PortableUInt128() = default;
  // Implicit, as a built-in integer converts.
  constexpr PortableUInt128(std::uint64_t low)
      : low_(low) {}  // NOLINT(google-explicit-constructor)
  constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  constexpr explicit operator std::uint64_t() const { return low_; }
  constexpr std::uint64_t high() const { return high_; }
  constexpr std::uint64_t low() const { return low_; }

  friend constexpr bool operator==(PortableUInt128, PortableUInt128) = default;
  friend constexpr std::strong_ordering operator<=>(PortableUInt128 a, PortableUInt128 b) {
    return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
  }

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b) {
    const WideProduct low = MultiplyWide(a.low_, b.low_);
    return {low.high + a.high_ * b.low_ + a.low_ * b.high_, low.low};
  }
  // Only the 64-bit divisors the arithmetic needs; divisor != 0.
  friend constexpr PortableUInt128 operator/(PortableUInt128 a, std::uint64_t divisor) {
    if (a.high_ < divisor) {
      return DivideNarrow(a.high_, a.low_, divisor).quotient;
    }
    return {a.high_ / divisor, DivideNarrow(a.high_ % divisor, a.low_, divisor).quotient};
  }

  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int count) {
    if (count == 0) {
      return a;
    }
    if (count >= 64) {
      return {a.low_ << (count - 64), 0};
    }
    return {(a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count};
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int count) {
    if (count == 0) {
      return a;
    }
    if (count >= 64) {
      return {0, a.high_ >> (count - 64)};
    }
    return {a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count))};
  }
  constexpr PortableUInt128& operator<<=(int count) { return *this = *this << count; }
  constexpr PortableUInt128& operator>>=(int count) { return *this = *this >> count; }

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(PESOLAB_PORTABLE_MATH)
#define PESOLAB_NATIVE_UINT128 1
// The one compiler extension of the arithmetic, behind this guard.
__extension__ typedef unsigned __int128 NativeUInt128;
using UInt128 = NativeUInt128;
#else
#define PESOLAB_NATIVE_UINT128 0
using UInt128 = PortableUInt128;
#endif

}  // namespace pesolab
