// SPDX-License-Identifier: GPL-3.0-or-later
// What the page reads from the core, as JSON text (UTF-8).
#pragma once

#include <span>
#include <string>

#include "frontend/result_history.h"
#include "web/core/key_session.h"

namespace pesolab {

// {"events":[{"kind":"display","text":"H"}, {"kind":"info","caption":...,
// "text":...}, {"kind":"ask","caption":...,"text":PROMPT,"default":...}],
// "boxOpen":false,"beep":false,"key":"Button2","display":"H","pending":"",
// "note":"","typing":true}; "beep", "key" (the key a typed character
// reached, to show pressed; absent when none) and "note" (why it beeped)
// tell how the work ended, once it has; "failed":true (only then present)
// that the work failed and the session is as it was before it; "pending"
// is the text typed but not keyed yet, shown beside the display; "typing"
// whether Enter computes.
std::string SessionReplyJson(std::span<const PlatformEvent> events, const KeySession& session,
                             bool workFailed = false);

// The history's rows, oldest first: [{"time":"14:03:27","formula":"H2O",
// "molarMass":"18.0148000000","amount":"1000","amountUnit":"mg",
// "result":"55.5099140706","resultUnit":"mmol"}, ...]; a molar mass alone
// leaves the last four empty.
std::string HistoryJson(const ResultHistory& history);

// The keys the calculator handles: [{"control":"Button2","caption":"H",
// "kind":"element","name":"Hidrogênio"}, ...], in the key table's order.
std::string CalculatorKeysJson();

}  // namespace pesolab
