// SPDX-License-Identifier: GPL-3.0-or-later
// How NaN operands become results.
#pragma once

#include <optional>

#include "numbers/extended.h"

namespace pesolab::extended_bits {

// A NaN operand with its quiet bit set.
Extended QuietNaN(Extended nan);

// The result of a two-operand operation where at least one operand is a NaN:
// the quieted NaN with the larger significand, the positive one on a tie.
Extended PropagateNaN(Extended a, Extended b);

// What a two-operand operation gives when an operand is an unsupported
// encoding (the default NaN) or a NaN (PropagateNaN); these come before every
// other rule. Empty when both operands are numbers or infinities.
std::optional<Extended> NaNOperandResult(Extended a, Extended b);

}  // namespace pesolab::extended_bits
