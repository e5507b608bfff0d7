// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab-cli as a function, for the program's main and for tests.
#pragma once

#include <span>
#include <string_view>

#include "cli/cli_io.h"

namespace pesolab {

// args without the program's name; returns the exit code.
int RunCli(std::span<const std::string_view> args, CliIo& io);

}  // namespace pesolab
