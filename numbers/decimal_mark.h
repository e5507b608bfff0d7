// Which characters can serve as the decimal mark, wherever the mark comes
// from (the regional settings or the command line).
#pragma once

namespace pesolab {

inline constexpr char kDefaultDecimalMark = '.';

// One Latin-1 character. A mark that can stand in a number's text (a digit,
// "-", "E" or "e") would make the numbers written with it unreadable, and so
// would one that does not print.
constexpr bool IsUsableDecimalMark(char latin1) {
  const auto mark = static_cast<unsigned char>(latin1);
  const bool partOfNumbers =
      (mark >= '0' && mark <= '9') || mark == '-' || mark == 'E' || mark == 'e';
  const bool control = mark < 0x20 || (mark >= 0x7F && mark <= 0x9F);
  return !partOfNumbers && !control;
}

}  // namespace pesolab
