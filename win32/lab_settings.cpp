// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/lab_settings.h"

#include <windows.h>

#include <string>

namespace pesolab {
namespace {

constexpr wchar_t kSection[] = L"lab";

// The settings file, its folder made when missing; empty without %APPDATA%.
std::wstring SettingsFile() {
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
  if (length == 0) {
    return {};
  }
  std::wstring folder(length, L'\0');
  folder.resize(GetEnvironmentVariableW(L"APPDATA", folder.data(), length));
  folder += L"\\Pesolab";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\pesolab.ini";
}

std::wstring KeyOf(std::string_view id) {
  return {id.begin(), id.end()};  // the ids are ASCII
}

}  // namespace

int StoredLabChoice(std::string_view id) {
  const std::wstring file = SettingsFile();
  if (file.empty()) {
    return 0;
  }
  return static_cast<int>(GetPrivateProfileIntW(kSection, KeyOf(id).c_str(), 0, file.c_str()));
}

void StoreLabChoice(std::string_view id, int option) {
  const std::wstring file = SettingsFile();
  if (!file.empty()) {
    WritePrivateProfileStringW(kSection, KeyOf(id).c_str(), std::to_wstring(option).c_str(),
                               file.c_str());
  }
}

}  // namespace pesolab
