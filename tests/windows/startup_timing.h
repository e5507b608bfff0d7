// SPDX-License-Identifier: GPL-3.0-or-later
// The time from starting a program to its main window shown, painted and
// answering: the Windows program's start-up measured next to other programs
// (a bare one-label window) in the same run.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace pesolab::windows_test {

// Starts each of programs in turn, times rounds, each round beginning one
// program further on so that drift in the machine's load falls on all alike,
// and closes each again; prints "INDEX MS" a start, INDEX into programs.
// 0 when every start was measured.
int MeasureStartups(std::span<const std::wstring> programs, int times, std::ostream& out);

}  // namespace pesolab::windows_test
