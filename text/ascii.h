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

}  // namespace pesolab
