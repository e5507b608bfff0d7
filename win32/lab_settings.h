// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's form-wide choices kept from run to run where the Qt program keeps
// them on Windows: %APPDATA%\Pesolab\pesolab.ini, section [lab], a key a
// choice holding its option's index.
#pragma once

#include <string_view>

namespace pesolab {

// The option kept for the choice id; 0 (the first) when none is kept.
int StoredLabChoice(std::string_view id);

// Keeps option for the choice id; a file that cannot be written keeps nothing.
void StoreLabChoice(std::string_view id, int option);

}  // namespace pesolab
