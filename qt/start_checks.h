// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program settles before and just after its application
// exists: --version and --help answered without a window, a missing display
// told in Portuguese (exit code 1) instead of the toolkit's abort, and a
// warning when no font at all is installed.
#pragma once

#include <QApplication>
#include <optional>
#include <ostream>
#include <span>

namespace pesolab {

inline constexpr int kNoDisplayExitCode = 1;

// --version or --help among the arguments: the answer written to out and the
// exit code; otherwise nothing (the toolkit reads its own options).
std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::ostream& out);

// Made before the application and released once it exists: in between,
// when the toolkit finds no display to open, the program says so and ends
// with kNoDisplayExitCode, without the toolkit's own messages and abort.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

  // The toolkit's own message handling again.
  void Release();

 private:
  bool held_ = true;
};

// The warning written when the system has no font to draw the captions with.
void WarnWhenNoFont(std::ostream& out);

}  // namespace pesolab
