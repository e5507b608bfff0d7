// pesolab-cli: the calculator driven from the command line.
#include <csignal>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli_main.h"
#include "cli/process_io.h"

int main(int argc, char** argv) {
#if defined(SIGPIPE)
  // A closed pipe shows up as a failed write, told by the exit code.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#if defined(_WIN32)
  // Bytes as they are: text mode would write every line end as CR LF (and
  // read a Ctrl-Z as the end of the input).
  for (const int fd : {0, 1, 2}) {
    _setmode(fd, _O_BINARY);
  }
#endif
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  pesolab::ProcessIo io;
  return pesolab::RunCli(args, io);
}
