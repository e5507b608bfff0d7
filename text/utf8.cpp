// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include "text/ascii.h"

namespace pesolab {
namespace {

struct LeadByte {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  char32_t payloadMask;
  char32_t minimum;  // below this the same character has a shorter form
};

// 0xC0, 0xC1 and 0xF5 to 0xFF start nothing: what they could start is overlong or too large.
constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view text, std::size_t at) {
  if (at >= text.size()) {
    return {};
  }
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    return {lead, 1};
  }
  for (const LeadByte& form : kLeadBytes) {
    if (lead < form.first || lead > form.last) {
      continue;
    }
    if (text.size() - at < form.length) {
      return {};
    }
    char32_t code = lead & form.payloadMask;
    for (std::size_t i = 1; i < form.length; ++i) {
      if (!IsContinuation(byte(at + i))) {
        return {};
      }
      code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < form.minimum || code > 0x10FFFF || surrogate) {
      return {};
    }
    return {code, form.length};
  }
  return {};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = DecodeUtf8Char(text, at).length;
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t code) {
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    code = 0xFFFD;
  }
  const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

Utf8Char DecodeUtf8CharOrReplacement(std::string_view text, std::size_t at) {
  const Utf8Char decoded = DecodeUtf8Char(text, at);
  return decoded.length == 0 ? Utf8Char{kReplacementCharacter, 1} : decoded;
}

std::string_view Utf8CharBytes(std::string_view text, std::size_t at, const Utf8Char& decoded) {
  if (decoded.code == kReplacementCharacter) {
    return kReplacementUtf8;
  }
  return text.substr(at, decoded.length);
}

std::string WithReplacementCharacters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char decoded = DecodeUtf8CharOrReplacement(utf8, at);
    out += Utf8CharBytes(utf8, at, decoded);
    at += decoded.length;
  }
  return out;
}

bool IsWhiteSpace(char32_t code) {
  if (code < 0x80) {
    return IsAsciiWhiteSpace(code);
  }
  constexpr char32_t kSingles[] = {0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  for (const char32_t single : kSingles) {
    if (code == single) {
      return true;
    }
  }
  return code >= 0x2000 && code <= 0x200A;
}

std::size_t LastCharStart(std::string_view utf8) {
  std::size_t start = utf8.empty() ? 0 : utf8.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) {
    --start;
  }
  return start;
}

std::string_view TrimWhiteSpace(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    const Utf8Char decoded = DecodeUtf8Char(utf8, begin);
    if (decoded.length == 0 || !IsWhiteSpace(decoded.code)) {
      break;
    }
    begin += decoded.length;
  }
  std::size_t end = utf8.size();
  while (end > begin) {
    const std::size_t start = begin + LastCharStart(utf8.substr(begin, end - begin));
    const Utf8Char decoded = DecodeUtf8Char(utf8, start);
    if (decoded.length != end - start || !IsWhiteSpace(decoded.code)) {
      break;
    }
    end = start;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace pesolab
