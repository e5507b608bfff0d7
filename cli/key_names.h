// Finding a calculator key by the name a script gives it.
#pragma once

#include <string_view>

#include "calc/key_table.h"

namespace pesolab {

// By caption, where every run of blanks counts as one blank and blanks at
// either end do not count ("mg < > mmol" names "mg < >  mmol"), or by control
// name ("Button15"). Nothing when no key has that name.
const CalculatorKey* FindKeyByName(std::string_view name);

}  // namespace pesolab
