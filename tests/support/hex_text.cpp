// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/hex_text.h"

#include <cstdio>

namespace pesolab::testing_hex {

// Both directions work on raw bits: the formatters print fixed-width uppercase hex, and
// Real48FromHex rebuilds a value from two-digit groups in the same byte order.
std::string Hex(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", ExtendedSignExponent(x),
                static_cast<unsigned long long>(x.significand));
  return text;
}

std::string Hex(const Real48::Bytes& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    text += pair;
  }
  // Drops the space after the last pair.
  text.pop_back();
  return text;
}

std::string Hex(const Real48& value) {
  return Hex(value.bytes());
}

Real48 Real48FromHex(std::string_view hex) {
  Real48::Bytes bytes{};
  std::size_t at = 0;
  for (std::uint8_t& byte : bytes) {
    while (at < hex.size() && hex[at] == ' ') {
      ++at;
    }
    // Too few groups raise an exception from std::stoul or substr rather than leaving zero bytes.
    byte = static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(at, 2)), nullptr, 16));
    at += 2;
  }
  return Real48(bytes);
}

}  // namespace pesolab::testing_hex
