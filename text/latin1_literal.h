// SPDX-License-Identifier: GPL-3.0-or-later
// Latin-1 text literals written readably in UTF-8 source: "Clíque"_latin1 is
// the 6-byte Latin-1 text. The conversion runs at compile time, and a literal
// holding a character outside Latin-1 (or malformed UTF-8) does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pesolab {

namespace latin1_literal {

template <std::size_t N>
struct Utf8Source {
  consteval Utf8Source(const char (&text)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) {
      chars[i] = text[i];
    }
  }
  char chars[N]{};
};

constexpr unsigned char Byte(char c) {
  return static_cast<unsigned char>(c);
}

// Number of Latin-1 characters; fails (at compile time) on text outside Latin-1.
template <std::size_t N>
constexpr std::size_t Latin1Length(const Utf8Source<N>& source) {
  std::size_t length = 0;
  for (std::size_t i = 0; i + 1 < N; ++i, ++length) {
    const unsigned char lead = Byte(source.chars[i]);
    if (lead < 0x80) {
      continue;
    }
    if (lead != 0xC2 && lead != 0xC3) {
      throw "character outside Latin-1";
    }
    if (i + 2 >= N || (Byte(source.chars[i + 1]) & 0xC0) != 0x80) {
      throw "malformed UTF-8";
    }
    ++i;
  }
  return length;
}

template <std::size_t Length, std::size_t N>
constexpr std::array<char, Length> ToLatin1(const Utf8Source<N>& source) {
  std::array<char, Length> result{};
  std::size_t out = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const unsigned char lead = Byte(source.chars[i]);
    if (lead < 0x80) {
      result[out++] = source.chars[i];
    } else {
      const unsigned code = ((lead & 0x1Fu) << 6) | (Byte(source.chars[i + 1]) & 0x3Fu);
      result[out++] = static_cast<char>(code);
      ++i;
    }
  }
  return result;
}

template <Utf8Source Source>
inline constexpr auto kConverted = ToLatin1<Latin1Length(Source)>(Source);

}  // namespace latin1_literal

template <latin1_literal::Utf8Source Source>
consteval std::string_view operator""_latin1() {
  return {latin1_literal::kConverted<Source>.data(), latin1_literal::kConverted<Source>.size()};
}

}  // namespace pesolab
