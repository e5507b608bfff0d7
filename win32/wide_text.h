// SPDX-License-Identifier: GPL-3.0-or-later
// The system's wide strings (UTF-16 on Windows) to and from the calculator's
// Latin-1 and outside UTF-8, through the one text module.
#pragma once

#include <string>
#include <string_view>

#include "text/utf16.h"

namespace pesolab {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

inline std::wstring WideFromLatin1(std::string_view latin1) {
  const std::u16string utf16 = Latin1ToUtf16(latin1);
  return {utf16.begin(), utf16.end()};
}

inline std::wstring WideFromUtf8(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  return {utf16.begin(), utf16.end()};
}

// What Latin-1 lacks reads as "?", as the desktop program on Linux does.
inline std::string Latin1FromWide(std::wstring_view wide) {
  return Utf16ToLatin1(std::u16string(wide.begin(), wide.end()), '?');
}

inline std::string Utf8FromWide(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace pesolab
