// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion script of pesolab-cli, written from the program's own
// tables: its commands (kFormulaCommands, keys), its options and where each is
// taken (kCliOptions), and the lab's units (LabUnits). The build writes it
// (pesolab-cli-completion) and installs it.
#pragma once

#include <string>

namespace pesolab {

std::string BashCompletionScript();

}  // namespace pesolab
