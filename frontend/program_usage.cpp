// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/program_usage.h"

namespace pesolab {

std::optional<std::string> ProgramUsageAnswer(std::span<const std::string_view> args,
                                              std::string_view version,
                                              std::string_view extraHelp) {
  for (const std::string_view word : args) {
    if (word == "--version") {
      return "pesolab " + std::string(version) + "\n";
    }
    if (word == "--help") {
      return std::string(kProgramHelp) + std::string(extraHelp);
    }
  }
  return std::nullopt;
}

}  // namespace pesolab
