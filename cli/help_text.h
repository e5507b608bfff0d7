// SPDX-License-Identifier: GPL-3.0-or-later
// What pesolab-cli --help prints (UTF-8).
#pragma once

#include <string_view>

namespace pesolab {

extern const std::string_view kHelpText;

}  // namespace pesolab
