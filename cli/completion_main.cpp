// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab-cli-completion: writes the bash completion script of pesolab-cli to
// standard output, for the build to install.
#include <cstdio>
#include <string>

#include "cli/bash_completion.h"

int main() {
  const std::string script = pesolab::BashCompletionScript();
  return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}
