// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a child process with a given standard input and a chosen
// kind of standard output, and collects what it wrote and how it ended.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace pesolab::reliability {

enum class StandardOutput {
  kCaptured,     // a file, read back afterwards
  kClosed,       // no descriptor 1 at all
  kBrokenPipe,   // a pipe whose reading end is already closed
  kFull,         // /dev/full: every write fails
  kTerminal,     // a pseudo-terminal, read as the child writes
  kStalledPipe,  // a pipe whose reader never reads: once it is full, writes wait; then stopSignal
};

enum class StandardInput {
  kFile,             // a file holding the input
  kDirectory,        // "/": every read fails
  kClosed,           // no descriptor 0 at all
  kLateNonBlocking,  // a non-blocking pipe whose writer sends the input only after a while
  kSameAsOutput,     // the captured output's file, which starts with the input
  kStoppedPipe,      // a pipe that brings the input, stays open, then the child gets stopSignal
  kHeldPipe,         // a pipe that brings the input and stays open until the child ends
};

struct ChildResult {
  bool exited = false;  // false: killed by a signal or by the time limit
  int exitCode = -1;
  int signal = 0;
  bool timedOut = false;
  std::string out;  // empty unless captured
  std::string err;
};

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, StandardOutput output,
                     StandardInput inputKind = StandardInput::kFile, int stopSignal = 0,
                     std::chrono::seconds timeLimit = std::chrono::seconds(60));

}  // namespace pesolab::reliability
