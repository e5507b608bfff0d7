// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII classes of a character (a char or a code point), whatever the
// locale, unlike <cctype>.
#pragma once

namespace pesolab {

template <typename Char>
constexpr bool IsAsciiDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}
template <typename Char>
constexpr bool IsAsciiUpper(Char c) {
  return c >= Char('A') && c <= Char('Z');
}
template <typename Char>
constexpr bool IsAsciiLower(Char c) {
  return c >= Char('a') && c <= Char('z');
}

// The tab, the line feed, the vertical tab, the form feed, the carriage return
// and the space: the ASCII ones among the Unicode White_Space characters.
template <typename Char>
constexpr bool IsAsciiWhiteSpace(Char c) {
  return c == Char(' ') || (c >= Char('\t') && c <= Char('\r'));
}
// A char holding an ASCII character, not a byte of a longer UTF-8 one.
constexpr bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace pesolab
