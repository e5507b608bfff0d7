// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/startup_timing.h"

#include <windows.h>

#include <optional>

namespace pesolab::windows_test {
namespace {

constexpr DWORD kWaitMs = 10000;

// The process's first visible top-level window, or null.
HWND ShownWindowOf(DWORD processId) {
  struct Search {
    DWORD processId;
    HWND found = nullptr;
  } search{processId};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search.processId && IsWindowVisible(window)) {
          search.found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

// One start of program: the milliseconds to its painted window, or nothing
// when it did not start or show one.
std::optional<double> TimeOneStart(const std::wstring& program) {
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::wstring command = program;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return std::nullopt;
  }
  // Waiting for input first: looking for the window meanwhile would keep
  // wineserver, which every program's window calls go through, busy with
  // the measuring instead of the program measured.
  if (GetEnvironmentVariableW(L"NOIDLE", nullptr, 0) == 0) {
    WaitForInputIdle(process.hProcess, kWaitMs);
  }
  HWND window = ShownWindowOf(process.dwProcessId);
  for (DWORD waited = 0; window == nullptr && waited < kWaitMs; ++waited) {
    Sleep(1);
    window = ShownWindowOf(process.dwProcessId);
  }
  std::optional<double> ms;
  if (window != nullptr) {
    // Painted: the first message the program takes after its window shows
    // comes after the paint the showing asked for (twice, to be sure).
    for (int round = 0; round < 2; ++round) {
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &ignored);
    }
    LARGE_INTEGER end;
    QueryPerformanceCounter(&end);
    ms = Milliseconds(start, end);
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  if (WaitForSingleObject(process.hProcess, kWaitMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ms;
}

}  // namespace

int MeasureStartups(std::span<const std::wstring> programs, int times, std::ostream& out) {
  int failures = 0;
  for (int round = 0; round < times; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t index = (static_cast<std::size_t>(round) + turn) % programs.size();
      if (const std::optional<double> ms = TimeOneStart(programs[index])) {
        out << index << ' ' << *ms << '\n' << std::flush;
      } else {
        out << "FAIL " << index << " did not start or show its window\n" << std::flush;
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace pesolab::windows_test
