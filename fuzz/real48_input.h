// SPDX-License-Identifier: GPL-3.0-or-later
// What the Real48 fuzz targets share: their input's first six bytes as a
// Real48.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "numbers/real48.h"

namespace pesolab::fuzz {

inline constexpr std::size_t kReal48Bytes = 6;

// Nothing for an input shorter than six bytes.
inline std::optional<Real48> Real48FromInput(const std::uint8_t* data, std::size_t size) {
  if (size < kReal48Bytes) {
    return std::nullopt;
  }
  Real48::Bytes bytes{};
  for (std::size_t i = 0; i < kReal48Bytes; ++i) {
    bytes[i] = data[i];
  }
  return Real48(bytes);
}

}  // namespace pesolab::fuzz
