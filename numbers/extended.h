// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 double-extended format, computed in software.
//
// Every operation gives exactly the bits the x87 coprocessor gives with
// precision control at 64 bits, rounding to nearest-even and every exception
// masked, so results are the same on any processor and any compiler.
#pragma once

#include <cstdint>

namespace pesolab {

struct Extended {
  bool sign = false;
  std::uint16_t exponent = 0;     // 15 bits, biased by kExtendedBias; 0x7FFF is infinity or NaN
  std::uint64_t significand = 0;  // bit 63 is the explicit integer bit

  friend bool operator==(const Extended&, const Extended&) = default;  // bit for bit
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;

// The 80-bit pattern: bit 15 of signExponent is the sign, bits 14-0 the biased exponent.
constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended{(signExponent & 0x8000u) != 0, static_cast<std::uint16_t>(signExponent & 0x7FFFu),
                  significand};
}
constexpr std::uint16_t ExtendedSignExponent(Extended x) {
  return static_cast<std::uint16_t>((x.sign ? 0x8000u : 0u) | x.exponent);
}

// The classes are tested on every operation, so they are inline.
inline constexpr std::uint64_t kExtendedIntegerBit = 0x8000000000000000u;

constexpr bool ExtendedIsZero(Extended x) {
  return x.exponent == 0 && x.significand == 0;
}
constexpr bool ExtendedIsInf(Extended x) {
  return x.exponent == kExtendedMaxExponent && x.significand == kExtendedIntegerBit;
}
// Quiet or signalling NaN (exponent 0x7FFF, integer bit set, fraction non-zero).
constexpr bool ExtendedIsNaN(Extended x) {
  return x.exponent == kExtendedMaxExponent && x.significand > kExtendedIntegerBit;
}
// Unnormals, pseudo-infinities and pseudo-NaNs: a non-zero exponent with the
// integer bit clear. Arithmetic on them is invalid and gives the default NaN;
// they are neither infinities nor NaNs for the two tests above.
constexpr bool ExtendedIsUnsupported(Extended x) {
  return x.exponent != 0 && (x.significand & kExtendedIntegerBit) == 0;
}
// Zero, denormal, pseudo-denormal or normal: a value the arithmetic takes
// without any special rule (neither an infinity, a NaN nor unsupported).
constexpr bool ExtendedIsFinite(Extended x) {
  return (x.significand & kExtendedIntegerBit) != 0 ? x.exponent != kExtendedMaxExponent
                                                    : x.exponent == 0;
}

Extended ExtendedNegate(Extended x);
Extended ExtendedAbs(Extended x);

Extended ExtendedAdd(Extended a, Extended b);
Extended ExtendedSub(Extended a, Extended b);
Extended ExtendedMul(Extended a, Extended b);
Extended ExtendedDiv(Extended a, Extended b);

// FRNDINT: the nearest integer, ties to even.
Extended ExtendedRoundToInt(Extended x);

// Exact conversion from a 64-bit integer (FILD).
Extended ExtendedFromInt64(std::int64_t value);
// FISTP to 64 bits: nearest integer, ties to even; a NaN, an infinity or a
// value out of range gives the integer indefinite, INT64_MIN.
std::int64_t ExtendedToInt64(Extended x);
// Exact widening of an IEEE single (FLD of a 32-bit real), given by its bits.
Extended ExtendedFromFloat32Bits(std::uint32_t bits);

// Exact comparisons; any comparison with a NaN is false.
bool ExtendedEqual(Extended a, Extended b);
bool ExtendedLess(Extended a, Extended b);
bool ExtendedLessEqual(Extended a, Extended b);

}  // namespace pesolab
