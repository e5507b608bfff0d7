// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/notice_form.h"

#include <utility>

namespace pesolab {

TAtent::TAtent(const DistributorTexts& texts, Flow flow)
    : FormWindow(NoticeWindowLayout(), texts, FlowAction::kEndProgram, std::move(flow)) {}

}  // namespace pesolab
