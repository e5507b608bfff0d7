// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stop_signals.h"

#include <csignal>

namespace pesolab {
namespace {

// A handler can reach nothing but a flag of static storage: the one piece
// of state the program keeps outside its objects.
volatile std::sig_atomic_t stopSignal =
    0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

#if !defined(_WIN32)
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void NoteStopSignal(int signal) {
  stopSignal = signal;
}
#endif

}  // namespace

void CatchStopSignals() {
#if !defined(_WIN32)
  struct sigaction action {};
  action.sa_handler = &NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting on a terminal returns
  for (const int signal : kStopSignals) {
    sigaction(signal, &action, nullptr);
  }
#endif
}

bool StopRequested() {
  return stopSignal != 0;
}

void EndIfStopped() {
  const int signal = stopSignal;
  if (signal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

}  // namespace pesolab
