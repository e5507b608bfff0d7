// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C (SIGINT), SIGTERM and a closed terminal (SIGHUP) end pesolab-cli
// between two whole lines of its output, never inside one: the signal's
// handler only notes it, and the reads and writes look at the note once
// they are done with their lines.
#pragma once

namespace pesolab {

// Catches the three signals (main does, once); without it nothing is noted.
void CatchStopSignals();

// Whether one of them came.
bool StopRequested();

// When one of them came: ends the program as the signal would have ended
// it (its conventional exit status); returns otherwise.
void EndIfStopped();

}  // namespace pesolab
