#include "cli/text_encoding.h"

#include <cstdint>

namespace pesolab {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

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

std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(at + i))) {
      return 0;
    }
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < minimum || code > 0x10FFFF || surrogate) {
    return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8CharLength(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

namespace {

// Converts utf8 into out, writing replacement for what Latin-1 cannot hold;
// whether nothing had to be replaced.
bool ConvertToLatin1(std::string_view utf8, char replacement, std::string& out) {
  bool complete = true;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8CharLength(utf8, at);
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (length == 1) {
      out += utf8[at];
    } else if (length == 2 && lead <= 0xC3) {
      const auto trail = static_cast<unsigned char>(utf8[at + 1]);
      out += static_cast<char>(((lead & 0x03u) << 6) | (trail & 0x3Fu));
    } else {
      out += replacement;
      complete = false;
    }
    at += length == 0 ? 1 : length;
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
