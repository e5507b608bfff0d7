// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/usage_answer.h"

#include <string>
#include <string_view>
#include <vector>

#include "frontend/program_usage.h"
#include "win32/wide_text.h"
#include "win32/windows_api.h"
// After windows.h, whose types it uses.
#include <shellapi.h>

namespace pesolab {
namespace {

std::vector<std::string> Utf8Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide != nullptr && i < count; ++i) {
    args.push_back(Utf8FromWide(wide[i]));
  }
  LocalFree(wide);
  return args;
}

// A console takes UTF-16, whatever its code page; a pipe or file UTF-8.
bool Write(HANDLE out, const std::string& utf8) {
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(out, &mode) != FALSE) {
    const std::wstring wide = WideFromUtf8(utf8);
    return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
           FALSE;
  }
  return WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) != FALSE;
}

}  // namespace

std::optional<int> AnswerUsage() {
  const std::vector<std::string> utf8 = Utf8Arguments();
  const std::vector<std::string_view> args(utf8.begin(), utf8.end());
  const std::optional<std::string> answer = ProgramUsageAnswer(args, PESOLAB_VERSION);
  if (!answer) {
    return std::nullopt;
  }
  const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
  if (given != nullptr && given != INVALID_HANDLE_VALUE &&
      GetFileType(given) != FILE_TYPE_UNKNOWN) {
    return Write(given, *answer) ? 0 : 1;
  }
  if (AttachConsole(ATTACH_PARENT_PROCESS) != FALSE) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && Write(console, "\n" + *answer);
    if (console != INVALID_HANDLE_VALUE) {
      CloseHandle(console);
    }
    FreeConsole();
    return written ? 0 : 1;
  }
  MessageBoxW(nullptr, WideFromUtf8(*answer).c_str(), L"Pesolab", MB_OK | MB_ICONINFORMATION);
  return 0;
}

}  // namespace pesolab
