// SPDX-License-Identifier: GPL-3.0-or-later
// A reading position over the text of a number, shared by the readers of
// typed counts and typed amounts.
#pragma once

#include <cstddef>
#include <string_view>

#include "numbers/extended.h"

namespace pesolab {

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  // Index of the next character; the text's length once everything is read.
  std::size_t index() const { return index_; }
  bool AtEnd() const { return index_ == text_.size(); }
  bool AtDigit() const { return !AtEnd() && text_[index_] >= '0' && text_[index_] <= '9'; }

  bool Accept(char c) {
    if (AtEnd() || text_[index_] != c) {
      return false;
    }
    ++index_;
    return true;
  }
  bool AcceptExponentMark() { return Accept('E') || Accept('e'); }

  // The space character only, not tabs.
  void SkipBlanks() {
    while (Accept(' ')) {
    }
  }

  // An optional "+" or "-"; true when it was "-".
  bool ReadSign() {
    if (Accept('-')) {
      return true;
    }
    Accept('+');
    return false;
  }

  // accumulator = accumulator * 10 + digit for each digit, each step rounded
  // (exact up to 19 digits); returns how many digits were read.
  int ReadDigits(Extended& accumulator) {
    const Extended ten = ExtendedFromInt64(10);
    int count = 0;
    for (; AtDigit(); ++index_, ++count) {
      accumulator =
          ExtendedAdd(ExtendedMul(accumulator, ten), ExtendedFromInt64(text_[index_] - '0'));
    }
    return count;
  }

  // The next character's value as a digit of the given base, or -1.
  int PeekDigitValue(int base) const {
    if (AtEnd()) {
      return -1;
    }
    const char c = text_[index_];
    int value = -1;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      value = c - 'a' + 10;
    }
    return value < base ? value : -1;
  }
  void Skip() { ++index_; }

 private:
  std::string_view text_;
  std::size_t index_ = 0;
};

}  // namespace pesolab
