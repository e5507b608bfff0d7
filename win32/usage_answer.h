// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab.exe --version and --help, answered as on Linux without opening a
// window: to the standard output it was given (a pipe, a file), else to the
// console it was started from, else in a message box.
#pragma once

#include <optional>

namespace pesolab {

// The exit code when the command line asked for one of them; else nothing.
std::optional<int> AnswerUsage();

}  // namespace pesolab
