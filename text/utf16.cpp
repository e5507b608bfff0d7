// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf16.h"

#include "text/utf8.h"

namespace pesolab {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

// The code point that starts at utf16[at] and how many units it takes; a
// lone surrogate reads as U+FFFD.
struct Utf16Char {
  char32_t code;
  std::size_t length;
};

Utf16Char DecodeUtf16Char(std::u16string_view utf16, std::size_t at) {
  const char16_t unit = utf16[at];
  if (IsHighSurrogate(unit) && at + 1 < utf16.size() && IsLowSurrogate(utf16[at + 1])) {
    return {JoinSurrogates(unit, utf16[at + 1]), 2};
  }
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
    return {kReplacement, 1};
  }
  return {unit, 1};
}

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < kFirstSupplementary) {
    out.push_back(static_cast<char16_t>(code));
    return;
  }
  const char32_t offset = code - kFirstSupplementary;
  out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

std::u16string Latin1ToUtf16(std::string_view latin1) {
  std::u16string utf16;
  utf16.reserve(latin1.size());
  for (const char c : latin1) {
    utf16.push_back(static_cast<unsigned char>(c));
  }
  return utf16;
}

std::string Utf16ToLatin1(std::u16string_view utf16, char replacement) {
  std::string latin1;
  latin1.reserve(utf16.size());
  for (std::size_t at = 0; at < utf16.size();) {
    const Utf16Char decoded = DecodeUtf16Char(utf16, at);
    latin1.push_back(decoded.code <= 0xFF ? static_cast<char>(decoded.code) : replacement);
    at += decoded.length;
  }
  return latin1;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  utf16.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char decoded = DecodeUtf8Char(utf8, at);
    if (decoded.length == 0) {
      AppendUtf16(utf16, kReplacement);
      ++at;
      continue;
    }
    AppendUtf16(utf16, decoded.code);
    at += decoded.length;
  }
  return utf16;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  utf8.reserve(utf16.size());
  for (std::size_t at = 0; at < utf16.size();) {
    const Utf16Char decoded = DecodeUtf16Char(utf16, at);
    AppendUtf8(utf8, decoded.code);
    at += decoded.length;
  }
  return utf8;
}

}  // namespace pesolab
