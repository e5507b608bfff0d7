// SPDX-License-Identifier: GPL-3.0-or-later
// A program's output cut into its lines, for the targets' properties on them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace pesolab::fuzz {

// The lines of text, without their '\n'; a last line without one counts too.
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace pesolab::fuzz
