// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture as a PNG file: 8-bit RGB, the image data in stored
// (uncompressed) deflate blocks, which every reader takes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pesolab::windows_test {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

bool WritePng(const Picture& picture, const std::wstring& path);

}  // namespace pesolab::windows_test
