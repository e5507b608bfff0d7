// SPDX-License-Identifier: GPL-3.0-or-later
// Which characters can serve as the decimal mark, wherever the mark comes
// from (the regional settings or the command line).
#pragma once

#include "text/visible_text.h"

namespace pesolab {

inline constexpr char kDefaultDecimalMark = '.';

// One Latin-1 character. A mark that can stand in a number's text (a digit,
// a sign, "E" or "e") would make the numbers written with it unreadable; one that
// does not print, or prints as a blank (the space, the no-break space, the
// soft hyphen), would split a number in two to the eye, and a tab a tsv row.
inline bool IsUsableDecimalMark(char latin1) {
  const auto mark = static_cast<unsigned char>(latin1);
  const bool partOfNumbers =
      (mark >= '0' && mark <= '9') || mark == '-' || mark == '+' || mark == 'E' || mark == 'e';
  return !partOfNumbers && mark != ' ' && !IsHiddenCharacter(mark);
}

}  // namespace pesolab
