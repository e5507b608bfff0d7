// pesolab-cli: the calculator driven from the command line.
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_main.h"

int main(int argc, char** argv) {
  // A closed pipe shows up as a failed write, told by the exit code.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return pesolab::RunCli(args, std::cin, std::cout, std::cerr);
}
