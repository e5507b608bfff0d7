// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_table.h"

namespace pesolab {

const CliOptionRow* FindCliOption(std::string_view arg) {
  for (const CliOptionRow& row : kCliOptions) {
    if (arg == row.name || (!row.alias.empty() && arg == row.alias)) {
      return &row;
    }
    if (row.value != OptionValue::kNone && arg.starts_with(row.name) &&
        arg.substr(row.name.size()).starts_with("=")) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace pesolab
