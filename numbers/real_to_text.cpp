// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/number_text.h"

namespace pesolab {
namespace {

constexpr int kScaledDigits = 18;  // the integer the value is scaled to
constexpr int kShownDigits = 15;   // what is left of it after the cut
constexpr std::int64_t kTenTo15 = 1000000000000000;
constexpr std::int64_t kTenTo18 = 1000000000000000000;

// floor(e2 * log10(2)) + 1, with 19728/65536 just below log10(2); within
// one of the true digit count, and the scaling below corrects it.
int EstimateDecimalExponent(int binaryExponent) {
  return ((binaryExponent * 19728) >> 16) + 1;
}

// e2 with 2^e2 <= |x| < 2^(e2 + 1); denormals have the scale of exponent 1.
int BinaryExponent(Extended x) {
  if (x.exponent != 0) {
    return x.exponent - kExtendedBias;
  }
  return 1 - kExtendedBias - std::countl_zero(x.significand);
}

// Characters written one after the other into a fixed buffer, longer than
// any text written here can be. Every write is checked all the same: past
// the end it would land inside the object holding the buffer, where
// AddressSanitizer does not look, so a slip stops the program instead.
class TextBuffer {
 public:
  void Put(char c) { *Room(1) = c; }
  void Put(char c, std::size_t count) { std::fill_n(Room(count), count, c); }
  void Put(std::string_view text) { std::copy(text.begin(), text.end(), Room(text.size())); }
  // The integer's decimal text, "-" first when it is negative.
  void PutInteger(std::int64_t value) {
    const std::to_chars_result written =
        std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), value);
    if (written.ec != std::errc()) {
      std::abort();
    }
    size_ = static_cast<std::size_t>(written.ptr - chars_.data());
  }
  std::string_view view() const { return {chars_.data(), size_}; }
  std::size_t size() const { return size_; }
  // The first count characters, to write over in place.
  char* Overwrite(std::size_t count) {
    CheckFits(count);
    return chars_.data();
  }
  void Resize(std::size_t size, char fill) {
    CheckFits(size);
    if (size > size_) {
      std::fill(chars_.begin() + static_cast<std::ptrdiff_t>(size_),
                chars_.begin() + static_cast<std::ptrdiff_t>(size), fill);
    }
    size_ = size;
  }

 private:
  void CheckFits(std::size_t size) const {
    if (size > chars_.size()) {
      std::abort();
    }
  }
  // Where the next count characters go, counted as written.
  char* Room(std::size_t count) {
    CheckFits(size_ + count);
    char* at = chars_.data() + size_;
    size_ += count;
    return at;
  }

  std::array<char, 48> chars_;
  std::size_t size_ = 0;
};

// 0.digits x 10^exponent; digits has no leading and no trailing zero, and
// is empty for zero.
struct DecimalForm {
  TextBuffer digits;
  int exponent = 0;
  bool negative = false;
};

// The 18 digits of the scaled value. The scaling lands in [10^17, 10^18]
// for every value a Real48 holds; at the far ends of the extended range its
// rounding may miss by a digit, which moves into the exponent.
void EighteenDigits(std::int64_t scaled, int& exponent, TextBuffer& digits) {
  digits.PutInteger(scaled);
  if (digits.size() > kScaledDigits) {  // 10^18 itself: one digit more
    digits.Resize(digits.size() - 1, '0');
    ++exponent;
  }
  const std::string_view text = digits.view();
  const std::size_t firstNonZero = text.find_first_not_of('0');
  exponent -= static_cast<int>(kScaledDigits - (text.size() - firstNonZero));
  const std::size_t leadingZeros = std::min(firstNonZero, text.size());
  std::copy(text.begin() + static_cast<std::ptrdiff_t>(leadingZeros), text.end(),
            digits.Overwrite(text.size() - leadingZeros));
  digits.Resize(text.size() - leadingZeros, '0');
  digits.Resize(kScaledDigits, '0');
}

// The integer of the first digits, "-" first when negative.
std::int64_t ReadInteger(std::string_view digits) {
  const bool negative = !digits.empty() && digits.front() == '-';
  std::int64_t value = 0;
  for (const char c : digits.substr(negative ? 1 : 0)) {
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

DecimalForm ToDecimalForm(Extended x) {
  DecimalForm form;
  if (ExtendedIsZero(x)) {
    return form;
  }
  form.negative = x.sign;
  int exponent = EstimateDecimalExponent(BinaryExponent(x));
  Extended scaled =
      ScaleByPowerOfTen(ExtendedAbs(x), static_cast<std::int16_t>(kScaledDigits - exponent));
  scaled = ExtendedRoundToInt(scaled);
  if (ExtendedLessEqual(ExtendedFromInt64(kTenTo18), scaled)) {
    scaled = ExtendedDiv(scaled, ExtendedFromInt64(10));
    ++exponent;
  }
  const std::int64_t whole = ExtendedToInt64(scaled);
  std::int64_t kept = 0;
  if (whole > 0) {
    // The same digits as EighteenDigits writes out, kept as an integer: the
    // scaled value's digits, then zeros up to 18 of them.
    std::int64_t eighteen = whole;
    int count = 1;
    for (std::uint64_t power = 10; count < 19 && power <= static_cast<std::uint64_t>(whole);
         power *= 10) {
      ++count;
    }
    if (count > kScaledDigits) {  // 10^18 itself: one digit more
      eighteen /= 10;
      ++exponent;
      count = kScaledDigits;
    }
    exponent -= kScaledDigits - count;
    for (int i = count; i < kScaledDigits; ++i) {
      eighteen *= 10;
    }
    // Only the 16th digit decides the cut; the last two are never looked at.
    kept = eighteen / 1000;
    if ((eighteen / 100) % 10 >= 5) {
      ++kept;
    }
  } else {
    TextBuffer digits;
    EighteenDigits(whole, exponent, digits);
    kept = ReadInteger(digits.view().substr(0, kShownDigits));
    if (digits.view()[kShownDigits] >= '5') {
      ++kept;
    }
  }
  if (kept == kTenTo15) {
    kept = 1;
    ++exponent;
  }
  while (kept != 0 && kept % 10 == 0) {
    kept /= 10;
  }
  form.digits.PutInteger(kept);
  form.digits.Resize(form.digits.view().find_last_not_of('0') + 1, '0');
  form.exponent = exponent;
  return form;
}

std::string FormatDecimalForm(const DecimalForm& form, char decimalMark) {
  const std::string_view digits = form.digits.view();
  if (digits.empty()) {
    return "0";
  }
  TextBuffer text;
  if (form.negative) {
    text.Put('-');
  }
  const int exponent = form.exponent;
  const auto length = static_cast<int>(digits.size());
  if (exponent > kShownDigits || exponent < -3) {
    text.Put(digits[0]);
    if (length > 1) {
      text.Put(decimalMark);
      text.Put(digits.substr(1));
    }
    text.Put('E');
    text.PutInteger(exponent - 1);
  } else if (exponent >= 1) {
    const auto integerDigits = static_cast<std::size_t>(exponent);
    if (length <= exponent) {
      text.Put(digits);
      text.Put('0', static_cast<std::size_t>(exponent - length));
    } else {
      text.Put(digits.substr(0, integerDigits));
      text.Put(decimalMark);
      text.Put(digits.substr(integerDigits));
    }
  } else {
    text.Put('0');
    text.Put(decimalMark);
    text.Put('0', static_cast<std::size_t>(-exponent));
    text.Put(digits);
  }
  return std::string(text.view());
}

}  // namespace

std::string RealToText(Extended x, char decimalMark) {
  if (ExtendedIsNaN(x) || ExtendedIsUnsupported(x)) {
    return "NaN";
  }
  if (ExtendedIsInf(x)) {
    return x.sign ? "-Inf" : "Inf";
  }
  return FormatDecimalForm(ToDecimalForm(x), decimalMark);
}

}  // namespace pesolab
