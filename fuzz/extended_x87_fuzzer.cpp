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
#include "numbers/extended_x87.h"

#if PESOLAB_HAVE_X87

namespace pesolab::fuzz {
namespace {

constexpr std::uint16_t kControlWord = 0x037F;  // what the guard sets

std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

// Each hardware operation is one x87 instruction on operands that come
// through memory, so the compiler can neither fold nor reorder it. The
// instruction sees st(0) = b and st(1) = a; "fsubrp %st, %st(1)" is the GNU
// spelling of st(1) := st(1) - st(0) and a pop, i.e. a - b (likewise fdivrp).
#define PESOLAB_X87_BINARY(name, instruction)                                          \
  long double name(long double a, long double b) {                                     \
    long double r;                                                                     \
    __asm__ volatile("fldt %1\n\tfldt %2\n\t" instruction " %%st, %%st(1)\n\tfstpt %0" \
                     : "=m"(r)                                                         \
                     : "m"(a), "m"(b)                                                  \
                     : "st", "st(1)");                                                 \
    return r;                                                                          \
  }
PESOLAB_X87_BINARY(Add, "faddp")
PESOLAB_X87_BINARY(Sub, "fsubrp")
PESOLAB_X87_BINARY(Mul, "fmulp")
PESOLAB_X87_BINARY(Div, "fdivrp")
#undef PESOLAB_X87_BINARY

long double RoundToInt(long double a) {
  long double r;
  __asm__ volatile("fldt %1\n\tfrndint\n\tfstpt %0" : "=m"(r) : "m"(a) : "st");
  return r;
}
std::int64_t ToInt64(long double a) {
  std::int64_t r;
  __asm__ volatile("fldt %1\n\tfistpll %0" : "=m"(r) : "m"(a) : "st");
  return r;
}
long double FromInt64(std::int64_t v) {
  long double r;
  __asm__ volatile("fildll %1\n\tfstpt %0" : "=m"(r) : "m"(v) : "st");
  return r;
}
long double FromFloat32(std::uint32_t bits) {
  long double r;
  __asm__ volatile("flds %1\n\tfstpt %0" : "=m"(r) : "m"(bits) : "st");
  return r;
}
// FUCOMI sets ZF, PF, CF: unordered sets all three, so each test below is
// false for a NaN or an unsupported operand, as the C operators are.
struct Flags {
  bool zero, parity, carry;
};
Flags Compare(long double a, long double b) {
  unsigned char zf, pf, cf;
  __asm__ volatile(
      "fldt %4\n\tfldt %3\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)\n\t"
      "setz %0\n\tsetp %1\n\tsetc %2"
      : "=q"(zf), "=q"(pf), "=q"(cf)
      : "m"(a), "m"(b)
      : "cc", "st", "st(1)");
  return {zf != 0, pf != 0, cf != 0};
}
bool Equal(long double a, long double b) {
  const Flags f = Compare(a, b);
  return !f.parity && f.zero;
}
bool Less(long double a, long double b) {
  const Flags f = Compare(a, b);
  return !f.parity && f.carry;
}
bool LessEqual(long double a, long double b) {
  const Flags f = Compare(a, b);
  return !f.parity && (f.carry || f.zero);
}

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

  RequireSame(ExtendedAdd(a, b), Add(x, y), "ExtendedAdd equals FADD");
  RequireSame(ExtendedSub(a, b), Sub(x, y), "ExtendedSub equals FSUB");
  RequireSame(ExtendedMul(a, b), Mul(x, y), "ExtendedMul equals FMUL");
  RequireSame(ExtendedDiv(a, b), Div(x, y), "ExtendedDiv equals FDIV");
  RequireSame(ExtendedRoundToInt(a), RoundToInt(x), "ExtendedRoundToInt equals FRNDINT");
  Require(ExtendedToInt64(a) == ToInt64(x), "ExtendedToInt64 equals FISTP");
  const auto integer = static_cast<std::int64_t>(b.significand);
  RequireSame(ExtendedFromInt64(integer), FromInt64(integer), "ExtendedFromInt64 equals FILD");
  const auto single = static_cast<std::uint32_t>(a.significand);
  RequireSame(ExtendedFromFloat32Bits(single), FromFloat32(single),
              "ExtendedFromFloat32Bits equals FLD of a single");
  Require(ExtendedEqual(a, b) == Equal(x, y), "ExtendedEqual equals FUCOMI's equal");
  Require(ExtendedLess(a, b) == Less(x, y), "ExtendedLess equals FUCOMI's below");
  Require(ExtendedLessEqual(a, b) == LessEqual(x, y),
          "ExtendedLessEqual equals FUCOMI's below-or-equal");
  Require(ControlWord() == kControlWord, "nothing changed the control word");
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
