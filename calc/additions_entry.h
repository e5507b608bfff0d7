// SPDX-License-Identifier: GPL-3.0-or-later
// The additions' way into the calculator besides its keys, and the only one:
// the command line's solution and the lab read an amount as the input box
// does and convert an amount already stored, and the page's session saves
// and restores the whole calculator to replay a key. Nothing of the old
// program uses this header (scripts/check-layers keeps calc/ off it); every
// step it reaches is one of the keys' own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "numbers/real48.h"

namespace pesolab {

struct AdditionsEntry {
  // The text as the input box's text is read into Amount (cut, parsed,
  // stored; a text that does not parse is refused with the box's message), or
  // nothing. A store overflow is raised as in the keys.
  static std::optional<Real48> ReadAmount(Calculator& calculator, std::string_view typed);
  // "mmol < > mg" on an amount already stored instead of a typed one: the
  // same steps, from the check for a formula and then the amount floor on.
  static void ConvertMmolToMgOf(Calculator& calculator, const Real48& amount);
  // "mg < >  mmol" the same way, on a mass in mg already stored.
  static void ConvertMgToMmolOf(Calculator& calculator, const Real48& mass);

  // Everything the calculator holds, as a value to come back to.
  struct Snapshot {
    CalcState state;
    std::optional<std::uint64_t> countValue;
  };
  static Snapshot Save(const Calculator& calculator);
  static void Restore(Calculator& calculator, const Snapshot& snapshot);

 private:
  static void ConvertStored(Calculator& calculator, const Calculator::Conversion& conversion,
                            const Real48& amount);
};

}  // namespace pesolab
