// UTF-8 read strictly, for everything that takes text from outside: the
// regional settings and the command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pesolab {

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // in bytes; 0 when no well-formed character starts there
};

// The character that starts at text[at]. Overlong forms, surrogates, code
// points past U+10FFFF, stray continuation bytes and sequences cut short are
// all malformed: each would let one text stand for another.
Utf8Char DecodeUtf8Char(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// Appends code in UTF-8; a surrogate or a code past U+10FFFF as U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace pesolab
