// SPDX-License-Identifier: GPL-3.0-or-later
// One key's work, run as the event loop runs a click's handler: the result
// watch learns that a key begins, a fault raised inside the key (the fault
// text DispatchKey gives, or an error escaping the work) reaches the front
// end's fault box, and nothing escapes: a toolkit's event loop is not
// exception safe.
#pragma once

#include <functional>
#include <string_view>

#include "frontend/result_history.h"
#include "frontend/typed_input.h"

namespace pesolab {

// showFault gets the fault box's text, Latin-1: the fault's text, or an
// escaping error's message with a full stop. After an escaping error the
// work counts as a key pressed with no key to show.
TypedResult RunKeyWork(ResultWatch& watch, const std::function<TypedResult()>& work,
                       const std::function<void(std::string_view fault)>& showFault);

}  // namespace pesolab
