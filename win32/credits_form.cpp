// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/credits_form.h"

#include <utility>

namespace pesolab {

TCredito::TCredito(const DistributorTexts& texts, Flow flow)
    : FormWindow(CreditsWindowLayout(), texts, FlowAction::kReturnToMain, std::move(flow)) {}

}  // namespace pesolab
