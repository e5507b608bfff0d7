// SPDX-License-Identifier: GPL-3.0-or-later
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

// For a reader that goes on past malformed text: each byte that starts no
// well-formed character stands for one U+FFFD.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
// The character at text[at], or U+FFFD one byte long.
Utf8Char DecodeUtf8CharOrReplacement(std::string_view text, std::size_t at);
// The bytes that show that character: the character's own, or U+FFFD's.
std::string_view Utf8CharBytes(std::string_view text, std::size_t at, const Utf8Char& decoded);
// utf8 with every such byte written as U+FFFD: valid UTF-8.
std::string WithReplacementCharacters(std::string_view utf8);

// The characters of Unicode's White_Space property: the ASCII blanks and line
// ends, the no-break and other wide spaces, the line and paragraph separators.
bool IsWhiteSpace(char32_t code);
// Where the last character of utf8 starts: its last byte that is no
// continuation byte (0 for an empty text).
std::size_t LastCharStart(std::string_view utf8);
// utf8 without the white space at either end.
std::string_view TrimWhiteSpace(std::string_view utf8);

}  // namespace pesolab
