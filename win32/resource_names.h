// SPDX-License-Identifier: GPL-3.0-or-later
// Files under data/ are compiled in as resources named after them:
// "icons/main-window.svg" is the icon MAIN_WINDOW, "pesolab-texts.txt" the
// data PESOLAB_TEXTS (win32/CMakeLists.txt names them by the same rule).
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

inline std::wstring ResourceNameOf(std::string_view dataFile) {
  std::string_view stem = dataFile.substr(dataFile.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  std::wstring name;
  for (const char c : stem) {
    const bool lower = c >= 'a' && c <= 'z';
    name.push_back(c == '-' ? L'_' : static_cast<wchar_t>(lower ? c - 'a' + 'A' : c));
  }
  return name;
}

}  // namespace pesolab
