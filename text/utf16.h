// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16, the text of the Windows system calls, to and from the
// calculator's Latin-1 and the UTF-8 of everything outside. Plain standard
// C++: the conversions build and are tested everywhere.
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// A character beyond U+FFFF takes two units, a high surrogate then a low one.
constexpr bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t JoinSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
         (static_cast<char32_t>(low) - 0xDC00);
}

// Every Latin-1 character is one UTF-16 unit of the same value.
std::u16string Latin1ToUtf16(std::string_view latin1);

// A character beyond Latin-1 becomes replacement: one for a surrogate pair,
// one for a lone surrogate.
std::string Utf16ToLatin1(std::u16string_view utf16, char replacement);

// Each byte that starts no well-formed character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace pesolab
