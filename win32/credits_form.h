// SPDX-License-Identifier: GPL-3.0-or-later
// The credits window: the makers' names and addresses; "OK", or a close
// through the frame, leads back to the main window.
#pragma once

#include "win32/form_window.h"

namespace pesolab {

class TCredito final : public FormWindow {
 public:
  TCredito(const DistributorTexts& texts, Flow flow);
};

}  // namespace pesolab
