// Extended values and Real48 bytes written out in hex, so that a failed
// comparison shows every bit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "numbers/extended.h"
#include "numbers/real48.h"

namespace pesolab::testing_hex {

// An extended value from its sign-and-exponent word and its significand.
constexpr Extended X(std::uint16_t signExponent, std::uint64_t significand) {
  return ExtendedFromBits(signExponent, significand);
}

// "SEXP:SIGNIFICAND", e.g. "3FFF:8000000000000000" for 1.
inline std::string Hex(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", ExtendedSignExponent(x),
                static_cast<unsigned long long>(x.significand));
  return text;
}

// The six bytes in memory order, e.g. "81 00 00 00 00 00" for 1.
inline std::string Hex(const Real48::Bytes& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    text += pair;
  }
  text.pop_back();
  return text;
}

}  // namespace pesolab::testing_hex
