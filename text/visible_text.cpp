// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/visible_text.h"

#include <algorithm>
#include <cstdio>

#include "text/utf8.h"

namespace pesolab {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// In order; the general categories Cc, Cf, Zs (but the space), Zl and Zp,
// and the default-ignorable characters that are in none of them.
constexpr CodeRange kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

void AppendByteEscape(std::string& out, unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", byte);
  out += escape;
}

void AppendCodeEscape(std::string& out, char32_t code) {
  char escape[16];
  std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(code));
  out += escape;
}

// Calls show(text) for each piece of the visible form: a character as it is
// or one escape.
template <typename Show>
void ForEachVisiblePiece(std::string_view utf8, Show show) {
  std::string escape;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto first = static_cast<unsigned char>(utf8[at]);
    if (first >= 0x20 && first < 0x7F) {  // most of every text: printable ASCII
      show(utf8.substr(at, 1), true);
      ++at;
      continue;
    }
    const Utf8Char decoded = DecodeUtf8Char(utf8, at);
    escape.clear();
    if (decoded.length == 0 || decoded.code < 0x80) {
      const auto byte = static_cast<unsigned char>(utf8[at]);
      if (decoded.length == 0 || IsHiddenCharacter(byte)) {
        AppendByteEscape(escape, byte);
        show(std::string_view(escape), false);
      } else {
        show(utf8.substr(at, 1), true);
      }
      ++at;
      continue;
    }
    if (IsHiddenCharacter(decoded.code)) {
      AppendCodeEscape(escape, decoded.code);
      show(std::string_view(escape), false);
    } else {
      show(utf8.substr(at, decoded.length), true);
    }
    at += decoded.length;
  }
}

}  // namespace

bool IsHiddenCharacter(char32_t code) {
  const CodeRange* range =
      std::lower_bound(std::begin(kHidden), std::end(kHidden), code,
                       [](const CodeRange& r, char32_t c) { return r.last < c; });
  return range != std::end(kHidden) && range->first <= code;
}

void AppendVisibleText(std::string& out, std::string_view utf8) {
  ForEachVisiblePiece(utf8, [&](std::string_view piece, bool) { out += piece; });
}

std::string VisibleText(std::string_view utf8) {
  std::string out;
  AppendVisibleText(out, utf8);
  return out;
}

std::size_t VisibleWidth(std::string_view utf8) {
  std::size_t width = 0;
  ForEachVisiblePiece(
      utf8, [&](std::string_view piece, bool character) { width += character ? 1 : piece.size(); });
  return width;
}

}  // namespace pesolab
