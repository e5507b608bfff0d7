// The 58 element keys: control, symbol, Portuguese name and stored mass.
#pragma once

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

// In the order of the control numbers.
std::span<const ElementKey> ElementTable();

}  // namespace pesolab
