// SPDX-License-Identifier: GPL-3.0-or-later
// A property check for fuzz targets: a violated property prints itself and
// aborts, so that libFuzzer keeps the input that broke it. Each property's
// text is unique within its target, which says where it failed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pesolab::fuzz {

inline void Require(bool holds, std::string_view property) {
  if (holds) {
    return;
  }
  std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

}  // namespace pesolab::fuzz
