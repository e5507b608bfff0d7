// SPDX-License-Identifier: GPL-3.0-or-later
// RealToText of any Real48 (six arbitrary bytes, then the decimal mark):
// a text of at most 21 characters made of digits, "-", the mark and "E",
// which ValReal and TextToReal read back to the same Real48 within one unit
// in its last place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "fuzz/real48_input.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "text/ascii.h"

namespace pesolab::fuzz {
namespace {

constexpr std::size_t kLongestText = 21;

// Sign and magnitude of a Real48 as one ordered number, so that neighbours
// differ by one: the exponent byte above the 39 fraction bits.
struct Ordered {
  bool negative;
  std::int64_t magnitude;
};

Ordered Order(const Real48& value) {
  const Real48::Bytes& b = value.bytes();
  if (b[0] == 0) {
    return {false, 0};
  }
  std::int64_t fraction = b[5] & 0x7F;
  for (int i = 4; i >= 1; --i) {
    fraction = (fraction << 8) | b[static_cast<std::size_t>(i)];
  }
  return {(b[5] & 0x80) != 0, (std::int64_t{b[0]} << 39) | fraction};
}

bool WithinOneUnit(const Real48& a, const Real48& b) {
  const Ordered x = Order(a);
  const Ordered y = Order(b);
  const std::int64_t signedX = x.negative ? -x.magnitude : x.magnitude;
  const std::int64_t signedY = y.negative ? -y.magnitude : y.magnitude;
  // Across zero the smallest magnitudes are not neighbours of each other.
  if (x.negative != y.negative && x.magnitude != 0 && y.magnitude != 0) {
    return false;
  }
  return std::llabs(signedX - signedY) <= 1;
}

void CheckShape(std::string_view text, char mark) {
  Require(!text.empty() && text.size() <= kLongestText, "at most 21 characters, never empty");
  for (char c : text) {
    Require(IsAsciiDigit(c) || c == '-' || c == mark || c == 'E',
            "only digits, \"-\", the mark and \"E\"");
  }
}

// A mark that TextToReal cannot confuse with a digit, a sign, an exponent or a blank.
bool TextToRealCanRead(char mark) {
  return !IsAsciiDigit(mark) && mark != '+' && mark != '-' && mark != 'E' && mark != 'e' &&
         mark != ' ';
}

void CheckRealToText(const Real48& value, char mark) {
  // A zero exponent byte makes any Real48 zero; compare with the zero it loads as.
  const Real48 original = Real48::Store(value.Load());
  const Extended loaded = original.Load();

  const std::string pointText = RealToText(loaded, '.');
  CheckShape(pointText, '.');
  const ValRealResult back = ValReal(pointText);
  Require(back.position == 0, "ValReal reads the text back");
  Require(WithinOneUnit(Real48::Store(back.value), original),
          "ValReal's value stores within one unit of the original");

  const std::string markText = RealToText(loaded, mark);
  CheckShape(markText, mark);
  std::string expected = pointText;
  for (char& c : expected) {
    if (c == '.') {
      c = mark;
    }
  }
  Require(markText == expected, "the mark replaces the point and changes nothing else");

  if (TextToRealCanRead(mark)) {
    const Extended read = TextToReal(markText, mark);
    Require(WithinOneUnit(Real48::Store(read), original),
            "TextToReal's value stores within one unit of the original");
  }
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto value = pesolab::fuzz::Real48FromInput(data, size)) {
    const char mark = size > pesolab::fuzz::kReal48Bytes
                          ? static_cast<char>(data[pesolab::fuzz::kReal48Bytes])
                          : '.';
    pesolab::fuzz::CheckRealToText(*value, mark);
  }
  return 0;
}
