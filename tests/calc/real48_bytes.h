// Real48 values written as their six bytes in memory order, as in "84 04 56 0e 2d 40".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

inline Real48 Real48FromHex(std::string_view hex) {
  Real48::Bytes bytes{};
  std::size_t at = 0;
  for (std::uint8_t& byte : bytes) {
    while (at < hex.size() && hex[at] == ' ') {
      ++at;
    }
    byte = static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(at, 2)), nullptr, 16));
    at += 2;
  }
  return Real48(bytes);
}

inline std::string HexOf(const Real48& value) {
  std::string text;
  for (std::uint8_t byte : value.bytes()) {
    char two[4];
    std::snprintf(two, sizeof two, "%s%02x", text.empty() ? "" : " ", byte);
    text += two;
  }
  return text;
}

}  // namespace pesolab
