// SPDX-License-Identifier: GPL-3.0-or-later
// The key script's transcript: each event written once, from its data, in
// the output format asked for.
//   text: "KIND TEXT" with TEXT a JSON string ("ask" has three: caption,
//         prompt, default; "cancel" none; "state" NAME=VALUE fields);
//   json: one object a line: {"event":KIND,"text":...}; "ask" has "caption",
//         "prompt" and "default"; "state" one member a field;
//   tsv:  a header row, then one row a line: the event, its text, and for
//         "ask" the caption, prompt and default (texts as AppendVisibleText
//         shows them; a "state" row has its fields as the text format writes
//         them).
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "cli/cli_contract.h"
#include "frontend/platform_event.h"

namespace pesolab {

// The tsv header row, with its line end; nothing for the other formats.
std::string_view TranscriptHeader(OutputFormat format);

// The event's line, with its line end.
void AppendTranscriptEvent(OutputFormat format, const PlatformEvent& event, std::string& out);

// The "state" line of the calculator's fields after a key, with its line end.
void AppendTranscriptState(OutputFormat format, const CalcState& state, std::string& out);

}  // namespace pesolab
