// SPDX-License-Identifier: GPL-3.0-or-later
// The 6-byte real in which every quantity is stored.
//
// Byte 0 is the exponent biased by 129 (0 means zero), bytes 1-5 hold the
// 39-bit fraction, least significant byte first, and bit 7 of byte 5 is the
// sign. Loading into Extended is exact; storing rounds to 40 significant bits,
// ties away from zero.
#pragma once

#include <array>
#include <cstdint>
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
  static Real48 Store(Extended x);

  Extended Load() const;

  constexpr const Bytes& bytes() const { return bytes_; }
  constexpr bool IsZero() const { return bytes_[0] == 0; }

  friend constexpr bool operator==(const Real48&, const Real48&) = default;  // byte for byte

 private:
  Bytes bytes_{};
};

}  // namespace pesolab
