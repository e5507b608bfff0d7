// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/latin1.h"

namespace pesolab {

void AppendLatin1AsUtf8(std::string& out, std::string_view latin1) {
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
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
