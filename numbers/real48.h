// SPDX-License-Identifier: GPL-3.0-or-later
// The 6-byte real in which every quantity is stored.
//
// Byte 0 is the exponent biased by 129 (0 means zero), bytes 1-5 hold the
// 39-bit fraction, least significant byte first, and bit 7 of byte 5 is the
// sign. Loading into Extended is exact; storing rounds to 40 significant bits,
// ties away from zero.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "numbers/extended.h"

namespace pesolab {

// Raised by Real48::Store for a magnitude too large for a Real48.
class FloatOverflowError : public std::runtime_error {
 public:
  FloatOverflowError() : std::runtime_error("Floating point overflow") {}
};

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real48() = default;
  constexpr explicit Real48(const Bytes& bytes) : bytes_(bytes) {}

  // The three little-endian 16-bit words in which constants are written.
  static constexpr Real48 FromWords(std::uint16_t w0, std::uint16_t w1, std::uint16_t w2) {
    return Real48(Bytes{static_cast<std::uint8_t>(w0), static_cast<std::uint8_t>(w0 >> 8),
                        static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(w1 >> 8),
                        static_cast<std::uint8_t>(w2), static_cast<std::uint8_t>(w2 >> 8)});
  }

  // Rounds x to a Real48; tiny magnitudes become +0. Throws FloatOverflowError
  // for magnitudes of 2^127 or more after rounding, infinities and NaNs.
  // Both are here, inline: every key stores and loads, and the call cost as
  // much as the work.
  static Real48 Store(Extended x);

  Extended Load() const;

  constexpr const Bytes& bytes() const { return bytes_; }
  constexpr bool IsZero() const { return bytes_[0] == 0; }

  friend constexpr bool operator==(const Real48&, const Real48&) = default;  // byte for byte

 private:
  Bytes bytes_{};
};

namespace real48_bits {

// The Real48 exponent byte e and the extended biased exponent E meet at
// E = e + kExponentOffset (extended bias 16383 minus Real48 bias 129).
inline constexpr int kExponentOffset = 16254;
inline constexpr int kFractionBits = 39;
inline constexpr int kDroppedBits = 24;  // significand bits below the kept 40
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
inline constexpr std::uint8_t kSignBit = 0x80;  // in byte 5

// The six bytes as one little-endian 48-bit word, and back: whole words
// where the machine is little-endian (no byte-by-byte moves, which the
// processor cannot forward from one to the next).
inline std::uint64_t Word(const Real48::Bytes& bytes) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // A 4-byte and a 2-byte load straight into registers: a 6-byte copy
    // into an 8-byte word would go through memory and stall there.
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, bytes.data(), sizeof low);
    std::memcpy(&high, bytes.data() + sizeof low, sizeof high);
    word = low | static_cast<std::uint64_t>(high) << 32;
  } else {
    for (int i = 5; i >= 0; --i) {
      word = (word << 8) | bytes[static_cast<std::size_t>(i)];
    }
  }
  return word;
}
inline Real48::Bytes BytesOf(std::uint64_t word) {
  Real48::Bytes bytes;
  if constexpr (std::endian::native == std::endian::little) {
    const auto low = static_cast<std::uint32_t>(word);
    const auto high = static_cast<std::uint16_t>(word >> 32);
    std::memcpy(bytes.data(), &low, sizeof low);
    std::memcpy(bytes.data() + sizeof low, &high, sizeof high);
  } else {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
  }
  return bytes;
}

[[noreturn]] inline void Overflow() {
  throw FloatOverflowError();
}

}  // namespace real48_bits

inline Extended Real48::Load() const {
  using namespace real48_bits;
  if (IsZero()) {
    return Extended{};
  }
  const std::uint64_t word = Word(bytes_);
  return Extended{(word >> 47) != 0, static_cast<std::uint16_t>((word & 0xFF) + kExponentOffset),
                  kExtendedIntegerBit | (((word >> 8) & kFractionMask) << kDroppedBits)};
}

inline Real48 Real48::Store(Extended x) {
  using namespace real48_bits;
  int exponent = x.exponent - kExponentOffset;
  if (exponent <= 0) {
    return Real48();  // below 2^-128, both zeros and denormals: +0, no error
  }
  if (exponent >= 256) {
    Overflow();  // also infinities and NaNs
  }
  // The top 40 bits, rounded up when the first dropped bit is set: nearest,
  // ties away from zero, on the magnitude.
  std::uint64_t kept =
      (x.significand >> kDroppedBits) + ((x.significand >> (kDroppedBits - 1)) & 1);
  if (kept >> (kFractionBits + 1)) {  // carried out of all-ones
    kept >>= 1;
    if (++exponent == 256) {
      Overflow();
    }
  }
  // The six bytes of one little-endian 48-bit word: exponent, fraction, sign.
  const std::uint64_t word = static_cast<std::uint64_t>(exponent) | (kept & kFractionMask) << 8 |
                             static_cast<std::uint64_t>(x.sign) << 47;
  return Real48(BytesOf(word));
}

}  // namespace pesolab
