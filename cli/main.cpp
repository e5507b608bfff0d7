// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab-cli: the calculator driven from the command line.
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#endif

#include "cli/cli_main.h"
#include "cli/process_io.h"
#include "cli/stop_signals.h"

namespace {

#if defined(_WIN32)

// The arguments in UTF-8, as other systems pass them: Windows hands argv over
// in its ANSI code page, which loses every character the page lacks.
std::vector<std::string> Utf8Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (wide == nullptr) {
    return args;
  }
  for (int i = 0; i < count; ++i) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(bytes > 1 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
    if (bytes > 1) {
      WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), bytes, nullptr, nullptr);
    }
    args.push_back(std::move(text));
  }
  LocalFree(wide);
  return args;
}

// A console shows what it is given in its output code page (850 or 1252 in
// a Western cmd), which turns UTF-8 accents into other letters: for the run,
// the console's page is UTF-8, and its own again at the end. A pipe or a file
// takes the same UTF-8 bytes as ever.
class ConsoleUtf8 {
 public:
  ConsoleUtf8() {
    DWORD mode = 0;
    const bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != FALSE ||
                         GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != FALSE;
    if (console) {
      before_ = GetConsoleOutputCP();
      SetConsoleOutputCP(CP_UTF8);
    }
  }
  ~ConsoleUtf8() {
    if (before_ != 0) {
      SetConsoleOutputCP(before_);
    }
  }
  ConsoleUtf8(const ConsoleUtf8&) = delete;
  ConsoleUtf8& operator=(const ConsoleUtf8&) = delete;

 private:
  UINT before_ = 0;
};

#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(SIGPIPE)
  // A closed pipe shows up as a failed write, told by the exit code.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  pesolab::CatchStopSignals();
#if defined(_WIN32)
  // Bytes as they are: text mode would write every line end as CR LF (and
  // read a Ctrl-Z as the end of the input).
  for (const int fd : {0, 1, 2}) {
    _setmode(fd, _O_BINARY);
  }
  const ConsoleUtf8 consoleUtf8;
  const std::vector<std::string> utf8 = Utf8Arguments();
  const std::vector<std::string_view> args(utf8.begin() + (utf8.empty() ? 0 : 1), utf8.end());
  static_cast<void>(argc);
  static_cast<void>(argv);
#else
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
  pesolab::ProcessIo io;
  return pesolab::RunCli(args, io);
}
