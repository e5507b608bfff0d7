// SPDX-License-Identifier: GPL-3.0-or-later
// The notice window shown on the way out; "Ciente", or a close through the
// frame, ends the program.
#pragma once

#include "win32/form_window.h"

namespace pesolab {

class TAtent final : public FormWindow {
 public:
  TAtent(const DistributorTexts& texts, Flow flow);
};

}  // namespace pesolab
