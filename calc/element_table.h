// SPDX-License-Identifier: GPL-3.0-or-later
// The element keys: control, symbol, Portuguese name and stored mass.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "numbers/real48.h"

namespace pesolab {

struct ElementKey {
  std::string_view control;  // "Button1"
  std::string_view symbol;   // the key's caption and the text it appends: "C"
  std::string_view name;     // Latin-1, the key's hint: "Carbono"
  Real48 mass;               // g/mol
};

// How many element keys the main window has; layouts built on the table check
// themselves against it.
inline constexpr std::size_t kElementCount = 58;

// In the order of the control numbers; kElementCount rows.
std::span<const ElementKey> ElementTable();

}  // namespace pesolab
