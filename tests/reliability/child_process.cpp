// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

// Starts a program with posix_spawn, its three standard descriptors set up as a test asks, and
// gathers its output and its end into a ChildResult. RunChild puts input, output and errors in
// unlinked temporary files, and queues the descriptor changes in a FileActions list that the child
// carries out in order. After the start it feeds the pipe kinds of input, sends the stop signal
// for a stopped pipe, then polls until the child ends or the time limit kills it. The temporary
// files are read back only after that.
extern char** environ;

namespace pesolab::reliability {
namespace {

// An unlinked temporary file; closed when this goes.
class TempFile {
 public:
  TempFile() {
    char path[] = "/tmp/pesolab-reliability-XXXXXX";
    fd_ = mkostemp(path, O_CLOEXEC);
    if (fd_ < 0) {
      throw std::runtime_error("cannot create a temporary file");
    }
    // The name goes at once; the file itself lives until the last descriptor to it is closed, so
    // nothing is left in /tmp even if the test dies later.
    unlink(path);
  }
  ~TempFile() { close(fd_); }
  // A copy would close the same descriptor twice.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }

  void Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        throw std::runtime_error("cannot write a temporary file");
      }
      done += static_cast<std::size_t>(n);
    }
    // Back to the start: a descriptor duplicated into the child shares this offset, and would
    // otherwise begin at the end and read nothing.
    lseek(fd_, 0, SEEK_SET);
  }

  // At most kMaxKept bytes: a child that writes without end must fail its
  // test, not exhaust this process's memory.
  std::string ReadAll() const {
    constexpr std::size_t kMaxKept = std::size_t{64} << 20;
    std::string text;
    lseek(fd_, 0, SEEK_SET);
    char buffer[65536];
    while (text.size() < kMaxKept) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }

 private:
  int fd_ = -1;
};

// What a non-blocking descriptor has to read now.
std::string ReadAvailable(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Nothing more for now (EAGAIN), the end and an error all end the loop; so does a descriptor
    // of -1, which gives an empty text.
    if (n <= 0) {
      return text;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;

  void Dup(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
  void Close(int fd) { posix_spawn_file_actions_addclose(&actions_, fd); }
  void Open(int fd, const char* path, int flags) {
    posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0);
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, StandardOutput output, StandardInput inputKind,
                     int stopSignal, std::chrono::seconds timeLimit) {
  TempFile in;
  TempFile out;
  TempFile err;
  in.Write(input);

  FileActions actions;
  int inputPipe[2] = {-1, -1};
  switch (inputKind) {
    case StandardInput::kFile:
      actions.Dup(in.fd(), 0);
      break;
    case StandardInput::kDirectory:
      actions.Open(0, "/", O_RDONLY);
      break;
    case StandardInput::kClosed:
      actions.Close(0);
      break;
    case StandardInput::kSameAsOutput:
      out.Write(input);
      break;  // opened once the output is in place
    case StandardInput::kLateNonBlocking:
    case StandardInput::kStoppedPipe:
    case StandardInput::kHeldPipe:
      if (pipe2(inputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
      }
      if (inputKind == StandardInput::kLateNonBlocking) {
        // The flag belongs to the pipe, so the child's end has it too.
        fcntl(inputPipe[0], F_SETFL, fcntl(inputPipe[0], F_GETFL) | O_NONBLOCK);
      }
      actions.Dup(inputPipe[0], 0);
      break;
  }
  actions.Dup(err.fd(), 2);
  int pipeEnds[2] = {-1, -1};
  int terminal = -1;
  std::string terminalText;  // what the terminal showed before the signal
  switch (output) {
    case StandardOutput::kCaptured:
      actions.Dup(out.fd(), 1);
      break;
    case StandardOutput::kClosed:
      actions.Close(1);
      break;
    case StandardOutput::kBrokenPipe:
    case StandardOutput::kStalledPipe:
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
      }
      if (output == StandardOutput::kBrokenPipe) {
        close(pipeEnds[0]);
        pipeEnds[0] = -1;
      }
      actions.Dup(pipeEnds[1], 1);
      break;
    case StandardOutput::kFull:
      actions.Open(1, "/dev/full", O_WRONLY);
      break;
    case StandardOutput::kTerminal:
      terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
      if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        throw std::runtime_error("cannot open a pseudo-terminal");
      }
      actions.Open(1, ptsname(terminal), O_WRONLY | O_NOCTTY);
      break;
  }

  if (inputKind == StandardInput::kSameAsOutput) {
    actions.Open(0, "/dev/stdout", O_RDONLY);  // the same file, read from its start
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  if (pipeEnds[1] >= 0) {
    close(pipeEnds[1]);
  }
  if (spawned != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  if (inputPipe[0] >= 0) {
    close(inputPipe[0]);
    const bool late = inputKind == StandardInput::kLateNonBlocking;
    if (late) {
      // The child finds nothing to read at first, then the input.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // A child that stopped reading must fail its test, not end this process.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t done = 0;
    while (done < input.size()) {
      const ssize_t n = write(inputPipe[1], input.data() + done, input.size() - done);
      if (n <= 0) {
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    if (inputKind == StandardInput::kStoppedPipe) {
      // The child has had time for all of it and waits for more: the signal
      // comes with its output part written and part in its buffer.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      terminalText += ReadAvailable(terminal);
      kill(pid, stopSignal);
    }
    if (inputKind != StandardInput::kHeldPipe) {
      close(inputPipe[1]);
      inputPipe[1] = -1;
    }
  } else if (output == StandardOutput::kStalledPipe) {
    // Time to fill the pipe and wait on it; the signal comes during the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, stopSignal);
  }

  ChildResult result;
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result.exited = !result.timedOut && WIFEXITED(status);
  if (result.exited) {
    result.exitCode = WEXITSTATUS(status);
  }
  if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  if (output == StandardOutput::kCaptured) {
    result.out = out.ReadAll();
  }
  if (terminal >= 0) {
    result.out = terminalText + ReadAvailable(terminal);
    close(terminal);
  }
  if (pipeEnds[0] >= 0) {
    close(pipeEnds[0]);
  }
  if (inputPipe[1] >= 0) {
    close(inputPipe[1]);  // a held input ends only now
  }
  result.err = err.ReadAll();
  return result;
}

}  // namespace pesolab::reliability
