// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a key script (the lines `pesolab-cli keys` reads) on the Windows
// program through a ProgramSession, and gives the transcript that
// `pesolab-cli keys` writes for it, without its state lines. The script
// stops where the command-line runner stops: at an unknown key, an answer
// without a box, a box without an answer, a line too long or not UTF-8.
//
// One line more than the command line knows: "type: TEXT" types TEXT on the
// keyboard, character by character, and writes no "key" line. Typing can
// write the display more often than the keys' clicks (a joined symbol takes
// the formula back and keys it again), so with `shown` each key or typed
// line is followed by "shown TEXT", what the display shows once it is done.
#pragma once

#include <string>
#include <string_view>

#include "tests/windows/program_session.h"

namespace pesolab::windows_test {

struct ScriptRun {
  std::string transcript;  // the lines, each ending in "\n"
  std::string problem;     // what kept the driver from running it; empty if nothing
  long exitCode = -1;      // the program's, after its main window was closed
};

struct ScriptOptions {
  ClickWay way = ClickWay::kMessage;
  bool shown = false;
};

ScriptRun RunScript(const std::wstring& program, std::string_view script,
                    const ScriptOptions& options);

}  // namespace pesolab::windows_test
