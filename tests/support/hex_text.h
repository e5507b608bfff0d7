// SPDX-License-Identifier: GPL-3.0-or-later
// Extended values and Real48 bytes written out in hex, so that a failed
// comparison shows every bit; and Real48 values read back from their bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/extended.h"
#include "numbers/real48.h"

namespace pesolab::testing_hex {

// An extended value from its sign-and-exponent word and its significand.
constexpr Extended X(std::uint16_t signExponent, std::uint64_t significand) {
  return ExtendedFromBits(signExponent, significand);
}

// "SEXP:SIGNIFICAND", e.g. "3FFF:8000000000000000" for 1.
std::string Hex(Extended x);

// The six bytes in memory order, e.g. "81 00 00 00 00 00" for 1.
std::string Hex(const Real48::Bytes& bytes);
std::string Hex(const Real48& value);

// The value of six bytes written as Hex writes them (either case).
Real48 Real48FromHex(std::string_view hex);

}  // namespace pesolab::testing_hex
