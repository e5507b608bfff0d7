// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/json_string.h"

#include "text/latin1.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

void AppendUnicodeEscape(std::string& out, unsigned code) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (std::size_t at = 0; at < utf8.size();) {
    // A byte that starts no well-formed character becomes U+FFFD: a JSON
    // text is UTF-8, whatever the input held.
    const Utf8Char decoded = DecodeUtf8CharOrReplacement(utf8, at);
    const std::string_view bytes = Utf8CharBytes(utf8, at, decoded);
    at += decoded.length;
    switch (decoded.code) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (decoded.code < 0x20 || (decoded.code >= 0x7F && decoded.code <= 0x9F)) {
      AppendUnicodeEscape(out, static_cast<unsigned>(decoded.code));
    } else {
      out += bytes;
    }
  }
  out += '"';
}

void AppendLatin1AsJsonString(std::string& out, std::string_view latin1) {
  AppendJsonString(out, Latin1ToUtf8(latin1));
}

}  // namespace pesolab
