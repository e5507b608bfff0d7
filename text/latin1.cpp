// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/latin1.h"

#include <algorithm>

namespace pesolab {

void AppendLatin1AsUtf8(std::string& out, std::string_view latin1) {
  // ASCII is the same in both: each run of it goes over whole.
  while (!latin1.empty()) {
    const auto ascii = static_cast<std::size_t>(
        std::find_if(latin1.begin(), latin1.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) -
        latin1.begin());
    out.append(latin1.substr(0, ascii));
    if (ascii == latin1.size()) {
      return;
    }
    const auto byte = static_cast<unsigned char>(latin1[ascii]);
    const char pair[2] = {static_cast<char>(0xC0 | (byte >> 6)),
                          static_cast<char>(0x80 | (byte & 0x3F))};
    out.append(pair, 2);
    latin1.remove_prefix(ascii + 1);
  }
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  AppendLatin1AsUtf8(out, latin1);
  return out;
}

namespace {

// Converts utf8 into out, writing replacement for what Latin-1 cannot hold;
// whether nothing had to be replaced.
bool ConvertToLatin1(std::string_view utf8, char replacement, std::string& out) {
  bool complete = true;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char decoded = DecodeUtf8CharOrReplacement(utf8, at);
    if (decoded.code <= 0xFF) {
      out += static_cast<char>(decoded.code);
    } else {
      out += replacement;
      complete = false;
    }
    at += decoded.length;
  }
  return complete;
}

}  // namespace

std::string Utf8ToLatin1Replacing(std::string_view utf8, char replacement) {
  std::string out;
  ConvertToLatin1(utf8, replacement, out);
  return out;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  if (!ConvertToLatin1(utf8, '?', out)) {
    return std::nullopt;
  }
  return out;
}

}  // namespace pesolab
