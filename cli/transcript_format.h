// The key script's transcript in the machine-readable formats. The text
// format is the transcript itself: lines "KIND TEXT" with TEXT a JSON string
// ("ask" has three, "cancel" none, "state" NAME=VALUE fields).
//   json: one object a line: {"event":KIND,"text":...}; "ask" has "caption",
//         "prompt" and "default"; "state" one member a field.
//   tsv:  a header row, then one row a line: the event, its text, and for
//         "ask" the caption, prompt and default (texts as they are, with
//         tabs and line ends as blanks; a "state" row has its fields as text).
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_contract.h"

namespace pesolab {

// The tsv header row, with its line end; nothing for the other formats.
std::string TranscriptHeader(OutputFormat format);

// Appends the transcript lines (each ending in "\n") in format.
void AppendTranscript(OutputFormat format, std::string_view lines, std::string& out);

}  // namespace pesolab
