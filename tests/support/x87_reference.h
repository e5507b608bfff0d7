// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 itself as the reference for the software extended arithmetic, for
// the differential test, the fuzz target and the benchmark: bridges between
// Extended and long double, the control word, and each operation as the one
// instruction it stands for. Only where the compiler's long double is the
// x87 80-bit format.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define PESOLAB_HAVE_X87 1

#include <cstdint>
#include <cstring>

#include "numbers/extended.h"

namespace pesolab::x87 {

inline long double ToLongDouble(Extended x) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint16_t signExponent = ExtendedSignExponent(x);
  std::memcpy(bytes, &x.significand, 8);
  std::memcpy(bytes + 8, &signExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline Extended FromLongDouble(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return ExtendedFromBits(signExponent, significand);
}

// Sets precision 64 bits, round to nearest-even, every exception masked (the
// mode the software reproduces) and puts the previous control word back.
class ControlWordGuard {
 public:
  ControlWordGuard() {
    __asm__ volatile("fnstcw %0" : "=m"(saved_));
    const std::uint16_t wanted = 0x037F;  // kReferenceControlWord
    __asm__ volatile("fldcw %0" : : "m"(wanted));
  }
  ~ControlWordGuard() { __asm__ volatile("fldcw %0" : : "m"(saved_)); }
  ControlWordGuard(const ControlWordGuard&) = delete;
  ControlWordGuard& operator=(const ControlWordGuard&) = delete;

 private:
  std::uint16_t saved_ = 0;
};

inline std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

// What ControlWordGuard sets.
inline constexpr std::uint16_t kReferenceControlWord = 0x037F;

// Each operation is one x87 instruction on operands that come through
// memory, so the compiler can neither fold nor reorder it. The instruction
// sees st(0) = b and st(1) = a; "fsubrp %st, %st(1)" is the GNU spelling of
// st(1) := st(1) - st(0) and a pop, i.e. a - b (likewise fdivrp).
#define PESOLAB_X87_BINARY(name, instruction)                                          \
  inline long double name(long double a, long double b) {                              \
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

inline long double RoundToInt(long double a) {
  long double r;
  __asm__ volatile("fldt %1\n\tfrndint\n\tfstpt %0" : "=m"(r) : "m"(a) : "st");
  return r;
}
inline std::int64_t ToInt64(long double a) {
  std::int64_t r;
  __asm__ volatile("fldt %1\n\tfistpll %0" : "=m"(r) : "m"(a) : "st");
  return r;
}
inline long double FromInt64(std::int64_t v) {
  long double r;
  __asm__ volatile("fildll %1\n\tfstpt %0" : "=m"(r) : "m"(v) : "st");
  return r;
}
inline long double FromFloat32Bits(std::uint32_t bits) {
  long double r;
  __asm__ volatile("flds %1\n\tfstpt %0" : "=m"(r) : "m"(bits) : "st");
  return r;
}

// FUCOMI sets ZF, PF, CF: unordered sets all three, so each test below is
// false for a NaN or an unsupported operand, as the C operators are.
struct CompareFlags {
  bool zero, parity, carry;
};
inline CompareFlags Compare(long double a, long double b) {
  unsigned char zf, pf, cf;
  __asm__ volatile(
      "fldt %4\n\tfldt %3\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)\n\t"
      "setz %0\n\tsetp %1\n\tsetc %2"
      : "=q"(zf), "=q"(pf), "=q"(cf)
      : "m"(a), "m"(b)
      : "cc", "st", "st(1)");
  return {zf != 0, pf != 0, cf != 0};
}
inline bool Equal(long double a, long double b) {
  const CompareFlags f = Compare(a, b);
  return !f.parity && f.zero;
}
inline bool Less(long double a, long double b) {
  const CompareFlags f = Compare(a, b);
  return !f.parity && f.carry;
}
inline bool LessEqual(long double a, long double b) {
  const CompareFlags f = Compare(a, b);
  return !f.parity && (f.carry || f.zero);
}

// The same on Extended operands and results.
inline Extended Add(Extended a, Extended b) {
  return FromLongDouble(Add(ToLongDouble(a), ToLongDouble(b)));
}
inline Extended Sub(Extended a, Extended b) {
  return FromLongDouble(Sub(ToLongDouble(a), ToLongDouble(b)));
}
inline Extended Mul(Extended a, Extended b) {
  return FromLongDouble(Mul(ToLongDouble(a), ToLongDouble(b)));
}
inline Extended Div(Extended a, Extended b) {
  return FromLongDouble(Div(ToLongDouble(a), ToLongDouble(b)));
}
inline Extended RoundToInt(Extended a) {
  return FromLongDouble(RoundToInt(ToLongDouble(a)));
}
inline std::int64_t ToInt64(Extended a) {
  return ToInt64(ToLongDouble(a));
}
inline bool Equal(Extended a, Extended b) {
  return Equal(ToLongDouble(a), ToLongDouble(b));
}
inline bool Less(Extended a, Extended b) {
  return Less(ToLongDouble(a), ToLongDouble(b));
}
inline bool LessEqual(Extended a, Extended b) {
  return LessEqual(ToLongDouble(a), ToLongDouble(b));
}

}  // namespace pesolab::x87

#else
#define PESOLAB_HAVE_X87 0
#endif
