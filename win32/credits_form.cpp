// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/credits_form.h"

#include <utility>

#include "frontend/window_flow.h"

namespace pesolab {

TCredito::TCredito(const DistributorTexts& texts, Flow flow)
    : FormWindow(CreditsWindowLayout(), texts, WindowFlow::CloseAction(ProgramWindow::kCredits),
                 std::move(flow)) {}

}  // namespace pesolab
