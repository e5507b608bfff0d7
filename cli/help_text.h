// What pesolab-cli --help prints (UTF-8).
#pragma once

#include <string_view>

namespace pesolab {

extern const std::string_view kHelpText;

}  // namespace pesolab
