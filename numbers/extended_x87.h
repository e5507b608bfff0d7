// Bridges between Extended and the x87's own long double, for the tests and
// benchmarks that compare the software arithmetic with the hardware. Only
// where the compiler's long double is the x87 80-bit format.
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
    const std::uint16_t wanted = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(wanted));
  }
  ~ControlWordGuard() { __asm__ volatile("fldcw %0" : : "m"(saved_)); }
  ControlWordGuard(const ControlWordGuard&) = delete;
  ControlWordGuard& operator=(const ControlWordGuard&) = delete;

 private:
  std::uint16_t saved_ = 0;
};

}  // namespace pesolab::x87

#else
#define PESOLAB_HAVE_X87 0
#endif
