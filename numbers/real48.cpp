// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/real48.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pesolab {
namespace {

// The Real48 exponent byte e and the extended biased exponent E meet at
// E = e + kExponentOffset (extended bias 16383 minus Real48 bias 129).
constexpr int kExponentOffset = 16254;
constexpr int kFractionBits = 39;
constexpr int kDroppedBits = 24;  // significand bits below the kept 40
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint8_t kSignBit = 0x80;  // in byte 5

std::uint64_t Fraction(const Real48::Bytes& bytes) {
  std::uint64_t fraction = bytes[5] & ~kSignBit;
  for (int i = 4; i >= 1; --i) {
    fraction = (fraction << 8) | bytes[i];
  }
  return fraction;
}

}  // namespace

Extended Real48::Load() const {
  if (IsZero()) {
    return Extended{};
  }
  return Extended{(bytes_[5] & kSignBit) != 0,
                  static_cast<std::uint16_t>(bytes_[0] + kExponentOffset),
                  kExtendedIntegerBit | (Fraction(bytes_) << kDroppedBits)};
}

Real48 Real48::Store(Extended x) {
  int exponent = x.exponent - kExponentOffset;
  if (exponent <= 0) {
    return Real48();  // below 2^-128, both zeros and denormals: +0, no error
  }
  if (exponent >= 256) {
    throw FloatOverflowError();  // also infinities and NaNs
  }
  // The top 40 bits, rounded up when the first dropped bit is set: nearest,
  // ties away from zero, on the magnitude.
  std::uint64_t kept =
      (x.significand >> kDroppedBits) + ((x.significand >> (kDroppedBits - 1)) & 1);
  if (kept >> (kFractionBits + 1)) {  // carried out of all-ones
    kept >>= 1;
    if (++exponent == 256) {
      throw FloatOverflowError();
    }
  }
  // The six bytes as one little-endian 48-bit word: exponent, fraction, sign.
  const std::uint64_t word = static_cast<std::uint64_t>(exponent) | (kept & kFractionMask) << 8 |
                             static_cast<std::uint64_t>(x.sign) << 47;
  Bytes bytes;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes.data(), &word, bytes.size());  // whole words, no byte-by-byte stores
  } else {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
  }
  return Real48(bytes);
}

}  // namespace pesolab
