// SPDX-License-Identifier: GPL-3.0-or-later
// An extended value as a double, for comparisons of magnitude.
#pragma once

#include "numbers/extended.h"

namespace pesolab {

// Near enough for relative comparisons of finite values.
double ToDouble(Extended x);

}  // namespace pesolab
