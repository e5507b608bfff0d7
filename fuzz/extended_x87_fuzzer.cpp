// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended arithmetic against the x87 itself, bit for bit, on
// operands the fuzzer chooses: every operation, every class of operand
// (zeros, denormals, unnormals, infinities, NaNs), with the control word set
// to 64-bit precision, round to nearest-even, every exception masked.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_require.h"
#include "numbers/extended.h"
#include "tests/support/x87_reference.h"

#if PESOLAB_HAVE_X87

namespace pesolab::fuzz {
namespace {

void RequireSame(Extended software, long double hardware, const char* what) {
  Require(software == x87::FromLongDouble(hardware), what);
}

Extended ReadOperand(const std::uint8_t* bytes) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return ExtendedFromBits(signExponent, significand);
}

// The first byte shapes the second operand so that the interesting cases
// (near exponents, near significands, exact ties) are close at hand.
Extended ShapeSecond(std::uint8_t shape, Extended a, Extended b) {
  switch (shape >> 6) {
    case 1:  // exponent within +-31 of the first operand's
      b.exponent = static_cast<std::uint16_t>((a.exponent + (shape & 0x3F) - 32) & 0x7FFF);
      break;
    case 2:  // the first operand's significand with a few low bits changed
      b.exponent = a.exponent;
      b.significand = a.significand ^ (b.significand & 0xFFFF);
      break;
    case 3:  // a significand of one bit: a power of two, for ties
      b.significand = std::uint64_t{1} << (shape & 0x3F);
      b.exponent = static_cast<std::uint16_t>((a.exponent + (b.exponent & 0x7F) - 64) & 0x7FFF);
      break;
    default:
      break;
  }
  return b;
}

void CheckAgainstHardware(Extended a, Extended b) {
  const x87::ControlWordGuard mode;  // 0x037F for the length of the comparison
  const long double x = x87::ToLongDouble(a);
  const long double y = x87::ToLongDouble(b);

  RequireSame(ExtendedAdd(a, b), x87::Add(x, y), "ExtendedAdd equals FADD");
  RequireSame(ExtendedSub(a, b), x87::Sub(x, y), "ExtendedSub equals FSUB");
  RequireSame(ExtendedMul(a, b), x87::Mul(x, y), "ExtendedMul equals FMUL");
  RequireSame(ExtendedDiv(a, b), x87::Div(x, y), "ExtendedDiv equals FDIV");
  RequireSame(ExtendedRoundToInt(a), x87::RoundToInt(x), "ExtendedRoundToInt equals FRNDINT");
  Require(ExtendedToInt64(a) == x87::ToInt64(x), "ExtendedToInt64 equals FISTP");
  const auto integer = static_cast<std::int64_t>(b.significand);
  RequireSame(ExtendedFromInt64(integer), x87::FromInt64(integer), "ExtendedFromInt64 equals FILD");
  const auto single = static_cast<std::uint32_t>(a.significand);
  RequireSame(ExtendedFromFloat32Bits(single), x87::FromFloat32Bits(single),
              "ExtendedFromFloat32Bits equals FLD of a single");
  Require(ExtendedEqual(a, b) == x87::Equal(x, y), "ExtendedEqual equals FUCOMI's equal");
  Require(ExtendedLess(a, b) == x87::Less(x, y), "ExtendedLess equals FUCOMI's below");
  Require(ExtendedLessEqual(a, b) == x87::LessEqual(x, y),
          "ExtendedLessEqual equals FUCOMI's below-or-equal");
  Require(x87::ControlWord() == x87::kReferenceControlWord, "nothing changed the control word");
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[21] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  const pesolab::Extended a = pesolab::fuzz::ReadOperand(bytes + 1);
  const pesolab::Extended b =
      pesolab::fuzz::ShapeSecond(bytes[0], a, pesolab::fuzz::ReadOperand(bytes + 11));
  pesolab::fuzz::CheckAgainstHardware(a, b);
  pesolab::fuzz::CheckAgainstHardware(b, a);
  return 0;
}

#else

// Without the x87 format there is nothing to compare with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) {
  return 0;
}

#endif
