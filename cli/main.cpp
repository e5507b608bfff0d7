// pesolab-cli: the calculator driven from the command line.
#include <csignal>
#include <string_view>
#include <vector>

#include "cli/cli_main.h"
#include "cli/process_io.h"

int main(int argc, char** argv) {
  // A closed pipe shows up as a failed write, told by the exit code.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  pesolab::ProcessIo io;
  return pesolab::RunCli(args, io);
}
