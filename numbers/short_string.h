// SPDX-License-Identifier: GPL-3.0-or-later
// Length-prefixed strings of at most 255 Latin-1 characters.
//
// Each one has a fixed capacity; assigning a longer text keeps its first
// characters and drops the rest, and a concatenation keeps the first 255.
// One char is one Latin-1 character.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace pesolab {

inline constexpr std::size_t kShortStringMax = 255;

template <std::size_t Capacity>
class ShortString {
  static_assert(Capacity >= 1 && Capacity <= kShortStringMax);

 public:
  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: assignment semantics

  template <std::size_t Other>
  constexpr ShortString(const ShortString<Other>& other) {  // NOLINT: assignment semantics
    Assign(other.view());
  }

  // Any text (a template, so that "x = {}" still means the empty string).
  template <typename Text>
  requires std::is_convertible_v<const Text&, std::string_view>
  constexpr ShortString& operator=(const Text& text) {
    Assign(text);
    return *this;
  }

  constexpr void Assign(std::string_view text) {
    length_ = std::min(text.size(), Capacity);
    std::copy_n(text.begin(), length_, chars_.begin());
  }

  // Adds the first characters of text that still fit and drops the rest.
  constexpr void Append(std::string_view text) {
    const std::size_t added = std::min(text.size(), Capacity - length_);
    std::copy_n(text.begin(), added, chars_.begin() + length_);
    length_ += added;
  }

  // Whether text would be appended whole.
  constexpr bool HasRoomFor(std::string_view text) const {
    return text.size() <= Capacity - length_;
  }

  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }

  template <std::size_t Other>
  friend constexpr bool operator==(const ShortString& a, const ShortString<Other>& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const ShortString& a, std::string_view b) {
    return a.view() == b;
  }

 private:
  std::array<char, Capacity> chars_;  // only the first length_ are ever read
  std::size_t length_ = 0;
};

// Concatenation: the first 255 characters of the joined text.
inline ShortString<kShortStringMax> Concat(std::string_view head, std::string_view tail) {
  ShortString<kShortStringMax> result(head);
  result.Append(tail);
  return result;
}

}  // namespace pesolab
