// An extended value as a double, for comparisons of magnitude.
#pragma once

#include "numbers/extended.h"

namespace pesolab {

// Near enough for relative comparisons of finite values.
double ToDouble(Extended x);

}  // namespace pesolab
