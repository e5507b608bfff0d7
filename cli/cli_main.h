// pesolab-cli as a function, for the program's main and for tests.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace pesolab {

// args without the program's name; returns the exit code.
int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace pesolab
