// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/notice_form.h"

#include <utility>

#include "frontend/window_flow.h"

namespace pesolab {

TAtent::TAtent(const DistributorTexts& texts, Flow flow)
    : FormWindow(NoticeWindowLayout(), texts, WindowFlow::CloseAction(ProgramWindow::kNotice),
                 std::move(flow)) {}

}  // namespace pesolab
