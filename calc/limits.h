// SPDX-License-Identifier: GPL-3.0-or-later
// The constants the result keys compare stored values with. Each comparison
// is exact, between the loaded Real48 and the constant as written here.
#pragma once

#include "numbers/extended.h"

namespace pesolab {

// 999999 as a single-precision value (0x497423F0), widened exactly.
inline constexpr Extended kFormulaMassLimit = ExtendedFromBits(0x4012, 0xF423F00000000000ULL);

// The extended values nearest to 0.001 and to 999.999.
inline constexpr Extended kAmountFloor = ExtendedFromBits(0x3FF5, 0x83126E978D4FDF3BULL);
inline constexpr Extended kMillimoleFormulaMassLimit =
    ExtendedFromBits(0x4008, 0xF9FFEF9DB22D0E56ULL);

inline constexpr Extended kZero{};

}  // namespace pesolab
