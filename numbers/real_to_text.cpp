#include <bit>
#include <cstdint>
#include <string>

#include "numbers/number_text.h"

namespace pesolab {
namespace {

constexpr int kScaledDigits = 18;  // the integer the value is scaled to
constexpr int kShownDigits = 15;   // what is left of it after the cut
constexpr std::int64_t kTenTo15 = 1000000000000000;
constexpr std::int64_t kTenTo18 = 1000000000000000000;

// 0.digits x 10^exponent; digits has no leading and no trailing zero, and
// is empty for zero.
struct DecimalForm {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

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

// The 18 digits of the scaled value. The scaling lands in [10^17, 10^18]
// for every value a Real48 holds; at the far ends of the extended range its
// rounding may miss by a digit, which moves into the exponent.
std::string EighteenDigits(std::int64_t scaled, int& exponent) {
  std::string digits = std::to_string(scaled);
  if (digits.size() > kScaledDigits) {  // 10^18 itself: one digit more
    digits.pop_back();
    ++exponent;
  }
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  exponent -= static_cast<int>(kScaledDigits - (digits.size() - firstNonZero));
  digits.erase(0, firstNonZero);
  digits.resize(kScaledDigits, '0');
  return digits;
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
  const std::string digits = EighteenDigits(ExtendedToInt64(scaled), exponent);

  // Only the 16th digit decides the cut; the last two are never looked at.
  std::int64_t kept = std::stoll(digits.substr(0, kShownDigits));
  if (digits[kShownDigits] >= '5') {
    ++kept;
  }
  if (kept == kTenTo15) {
    kept = 1;
    ++exponent;
  }
  form.digits = std::to_string(kept);
  form.digits.erase(form.digits.find_last_not_of('0') + 1);
  form.exponent = exponent;
  return form;
}

std::string FormatDecimalForm(const DecimalForm& form, char decimalMark) {
  if (form.digits.empty()) {
    return "0";
  }
  std::string text = form.negative ? "-" : "";
  const std::string& digits = form.digits;
  const int exponent = form.exponent;
  const int length = static_cast<int>(digits.size());
  if (exponent > kShownDigits || exponent < -3) {
    text += digits[0];
    if (length > 1) {
      text += decimalMark;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  } else if (exponent >= 1) {
    if (length <= exponent) {
      text += digits;
      text.append(exponent - length, '0');
    } else {
      text.append(digits, 0, exponent);
      text += decimalMark;
      text.append(digits, exponent);
    }
  } else {
    text += '0';
    text += decimalMark;
    text.append(-exponent, '0');
    text += digits;
  }
  return text;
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
