// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/number_scanner.h"
#include "numbers/number_text.h"

namespace pesolab {
namespace {

constexpr std::size_t kReadLimit = 63;      // characters looked at
constexpr int kExponentDigitsStopAt = 500;  // exponent digits are read until this value

// After the "E": a sign and decimal digits, read until their value reaches
// 500; a digit after that is left over and fails the text.
std::optional<int> ReadExponent(NumberScanner& scanner) {
  const bool negative = scanner.ReadSign();
  if (!scanner.AtDigit()) {
    return std::nullopt;
  }
  int value = 0;
  while (value < kExponentDigitsStopAt && scanner.AtDigit()) {
    value = value * 10 + scanner.PeekDigitValue(10);
    scanner.Skip();
  }
  return negative ? -value : value;
}

std::optional<Extended> ReadNumber(std::string_view text, char decimalMark) {
  NumberScanner scanner(text);
  scanner.SkipBlanks();
  const bool negative = scanner.ReadSign();
  const std::size_t mantissaStart = scanner.index();
  Extended accumulator{};
  scanner.ReadDigits(accumulator);
  int fractionDigits = 0;
  if (scanner.Accept(decimalMark)) {
    fractionDigits = scanner.ReadDigits(accumulator);
  }
  if (scanner.index() == mantissaStart) {
    return std::nullopt;
  }
  int exponent = 0;
  if (scanner.AcceptExponentMark()) {
    const std::optional<int> read = ReadExponent(scanner);
    if (!read) {
      return std::nullopt;
    }
    exponent = *read;
  }
  scanner.SkipBlanks();
  if (!scanner.AtEnd()) {
    return std::nullopt;
  }
  const Extended value =
      ScaleByPowerOfTen(accumulator, static_cast<std::int16_t>(exponent - fractionDigits));
  if (ExtendedIsInf(value)) {
    return std::nullopt;  // beyond the extended range
  }
  return negative ? ExtendedNegate(value) : value;
}

}  // namespace

Extended TextToReal(std::string_view text, char decimalMark) {
  const std::string_view read = text.substr(0, kReadLimit);
  const std::optional<Extended> value = ReadNumber(read, decimalMark);
  if (!value) {
    throw ConversionError("\"" + std::string(read) + "\" is not a number");
  }
  return *value;
}

}  // namespace pesolab
