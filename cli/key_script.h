// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a key script: one key a line, answers for the input boxes, and a
// transcript of everything the calculator shows.
#pragma once

#include <istream>
#include <ostream>

#include "cli/cli_contract.h"

namespace pesolab {

struct KeyScriptOptions {
  char decimalMark = '.';
  bool showState = false;                     // a "state ..." line after each key
  OutputFormat format = OutputFormat::kText;  // the transcript's (cli/transcript_format.h)
};

// Exit code: kExitOk when the script ran to its end, kExitBadInput on a script error (told on
// err with its line number) or when out cannot be written. Reads no further
// than in's end and keeps no more than one line of it at a time.
int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err,
                 const KeyScriptOptions& options);

}  // namespace pesolab
