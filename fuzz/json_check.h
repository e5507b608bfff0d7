// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text is one JSON value (RFC 8259) and nothing else, for the
// fuzz targets whose outputs are JSON.
#pragma once

#include <cstddef>
#include <string_view>

namespace pesolab::fuzz {

// Decides by recursive descent whether a text is a single JSON value, building nothing from it.
// IsOneValue starts Value, which picks a reader by the next character; arrays and objects go
// through Sequence, which calls back into Value one level deeper. All readers share the cursor
// at_, which moves only forward and never passes the end of text_. A failed reader does not put it
// back, since one failure refuses the whole text.
class JsonCheck {
 public:
  static bool IsOneValue(std::string_view text) {
    JsonCheck check(text);
    // The value must be read first; then only blanks may follow. "1 2" stops at the 2 and is
    // refused.
    return check.Value(0) && check.SkipBlanks() == text.size();
  }

 private:
  explicit JsonCheck(std::string_view text) : text_(text) {}

  std::size_t SkipBlanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
    return at_;
  }
  // Skips blanks first, so it suits marks between tokens; Raw does not, which keeps blanks out of
  // the inside of a number.
  bool Take(char c) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_).starts_with(word)) {
      at_ += word.size();
      return true;
    }
    return false;
  }
  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      ++at_;
    }
    return at_ > start;
  }
  bool Raw(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Number() {
    Raw('-');
    // A leading 0 stands alone: for "01" the number ends after the 0, and the leftover 1 makes the
    // caller refuse the text.
    if (!Raw('0') && !Digits()) {
      return false;
    }
    if (Raw('.') && !Digits()) {
      return false;
    }
    if (Raw('e') || Raw('E')) {
      if (!Raw('+')) {
        Raw('-');
      }
      return Digits();
    }
    return true;
  }
  bool String() {
    if (!Take('"')) {
      return false;
    }
    while (at_ < text_.size()) {
      // Unsigned, so that bytes from 0x80 up are not taken for control characters where char is
      // signed.
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') {
        return true;
      }
      if (c < 0x20) {
        return false;
      }
      if (c == '\\') {
        if (at_ >= text_.size()) {
          return false;
        }
        const char escaped = text_[at_++];
        if (escaped == 'u') {
          for (int i = 0; i < 4; ++i, ++at_) {
            if (at_ >= text_.size() ||
                std::string_view("0123456789abcdefABCDEF").find(text_[at_]) ==
                    std::string_view::npos) {
              return false;
            }
          }
        } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
          return false;
        }
      }
    }
    return false;
  }
  // Value has already consumed the opening bracket. After a comma another member is required, so
  // "[1,]" fails while "[]" passes.
  template <typename Member>
  bool Sequence(char close, Member member, int depth) {
    if (Take(close)) {
      return true;
    }
    do {
      if (!member(depth)) {
        return false;
      }
    } while (Take(','));
    return Take(close);
  }
  bool Value(int depth) {
    // Bounds the recursion, and so the stack, on deeply nested text: a value inside 64 arrays is
    // still read, one inside 65 is refused.
    if (depth > 64) {
      return false;
    }
    SkipBlanks();
    if (at_ >= text_.size()) {
      return false;
    }
    switch (text_[at_]) {
      case '{':
        ++at_;
        return Sequence(
            '}', [this](int d) { return String() && Take(':') && Value(d + 1); }, depth);
      case '[':
        ++at_;
        return Sequence(
            ']', [this](int d) { return Value(d + 1); }, depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        // Any other character ends up here, and a stray one such as ']' fails for want of a digit.
        return Number();
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace pesolab::fuzz
