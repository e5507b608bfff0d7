// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a Real48 exactly and storing an extended value with its rounding,
// underflow to zero and overflow error.
#include "numbers/real48.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/extended.h"
#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

using testing_hex::Hex;
using testing_hex::X;

constexpr std::uint64_t kInt = 0x8000000000000000u;  // the integer bit alone

// Masses and results whose exact values are known; Load must give them
// bit for bit and Store must give the bytes back.
struct KnownValue {
  const char* what;
  // In memory order: the exponent byte comes first, then the fraction from its lowest byte up,
  // with the sign in the top bit of the last byte.
  Real48::Bytes bytes;
  Extended loaded;
};

// An exponent byte of 0x81 means 2^0, so loading adds 0x3F7E to it: 0x84 becomes 0x4002. The
// integer bit is not stored and takes the place of the sign. For carbon the last byte 0x40 becomes
// 0xC0, and the bytes read backwards give 0xC02D0E5604 above 24 zero bits.
const KnownValue kKnownValues[] = {
    {"one", {0x81, 0, 0, 0, 0, 0}, X(0x3FFF, kInt)},
    {"minus one", {0x81, 0, 0, 0, 0, 0x80}, X(0xBFFF, kInt)},
    {"ten", {0x84, 0, 0, 0, 0, 0x20}, X(0x4002, 0xA000000000000000u)},
    // 12.0109999999986030161380767822265625
    {"carbon", {0x84, 0x04, 0x56, 0x0E, 0x2D, 0x40}, X(0x4002, 0xC02D0E5604000000u)},
    // 1.00790000000051804818212985992431640625
    {"hydrogen", {0x81, 0xD2, 0x00, 0xDE, 0x02, 0x01}, X(0x3FFF, 0x8102DE00D2000000u)},
    // 15.998999999996158294379711151123046875
    {"oxygen", {0x84, 0x8B, 0x6C, 0xE7, 0xFB, 0x7F}, X(0x4002, 0xFFFBE76C8B000000u)},
    // 0.0009999999999994457766661071218550205230712890625
    {"typed 0.001", {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}, X(0x3FF5, 0x83126E978D000000u)},
    {"negative carbon", {0x84, 0x04, 0x56, 0x0E, 0x2D, 0xC0}, X(0xC002, 0xC02D0E5604000000u)},
    {"smallest, 2^-128", {0x01, 0, 0, 0, 0, 0}, X(0x3F7F, kInt)},
    {"largest, (2 - 2^-39) * 2^126",
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     X(0x407D, 0xFFFFFFFFFF000000u)},
    {"most negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, X(0xC07D, 0xFFFFFFFFFF000000u)},
    {"lowest fraction bit", {0x81, 0x01, 0, 0, 0, 0}, X(0x3FFF, 0x8000000001000000u)},
};

TEST(Real48Test, LoadIsExactAndStoreGivesTheBytesBack) {
  for (const KnownValue& known : kKnownValues) {
    const Real48 value(known.bytes);
    EXPECT_EQ(Hex(value.Load()), Hex(known.loaded)) << known.what;
    // Loaded values have 24 zero bits at the bottom, so storing them has nothing to round and must
    // return the same bytes.
    EXPECT_EQ(Hex(Real48::Store(known.loaded).bytes()), Hex(known.bytes)) << known.what;
  }
}

TEST(Real48Test, ExponentByteZeroLoadsAsPositiveZeroWhateverTheOtherBytes) {
  // The sign bit and the fraction are ignored when the exponent byte is 0. The third row, with
  // only the sign set, would show up as 8000 in the hex text if it loaded as -0.
  const Real48::Bytes zeros[] = {
      {0, 0, 0, 0, 0, 0},
      {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0, 0, 0, 0, 0, 0x80},
      {0, 0x12, 0x34, 0x56, 0x78, 0x9A},
  };
  for (const Real48::Bytes& bytes : zeros) {
    const Real48 value(bytes);
    EXPECT_TRUE(value.IsZero()) << Hex(bytes);
    EXPECT_EQ(Hex(value.Load()), Hex(X(0x0000, 0))) << Hex(bytes);
  }
}

TEST(Real48Test, WordFormPutsTheLowByteOfEachWordFirst) {
  // 0x0484 gives 84 then 04, so the exponent is the low byte of the first word and the sign is the
  // top bit of the last word.
  EXPECT_EQ(Hex(Real48::FromWords(0x0484, 0x0E56, 0x402D).bytes()), "84 04 56 0E 2D 40");
}

struct StoreCase {
  const char* what;
  Extended stored;
  Real48::Bytes expected;
};

// Storing keeps 40 significand bits and drops 24, so a dropped part of 0x800000 is the tie. Ties
// go away from zero, unlike in extended arithmetic: 1 + 2^-40 would go back to 1 under ties to
// even. Underflow is judged before rounding, so a value just under 2^-128 becomes zero instead of
// rounding up to it. 1234567890123 needs 41 bits, and being odd it is a tie that goes up.
const StoreCase kStoreCases[] = {
    {"two", X(0x4000, kInt), {0x82, 0, 0, 0, 0, 0}},
    {"one half", X(0x3FFE, kInt), {0x80, 0, 0, 0, 0, 0}},
    {"the extended nearest to 12.011",
     X(0x4002, 0xC02D0E5604189375u),
     {0x84, 0x04, 0x56, 0x0E, 0x2D, 0x40}},
    {"tie 1 + 2^-40 goes away from zero", X(0x3FFF, 0x8000000000800000u), {0x81, 0x01, 0, 0, 0, 0}},
    {"tie -(1 + 2^-40) goes away from zero",
     X(0xBFFF, 0x8000000000800000u),
     {0x81, 0x01, 0, 0, 0, 0x80}},
    {"just below the tie: the 23 lower bits are ignored",
     X(0x3FFF, 0x80000000007FFFFFu),
     {0x81, 0, 0, 0, 0, 0}},
    {"rounding up carries into the exponent",
     X(0x3FFF, 0xFFFFFFFFFF800000u),
     {0x82, 0, 0, 0, 0, 0}},
    {"largest, with the dropped bits below the tie",
     X(0x407D, 0xFFFFFFFFFF7FFFFFu),
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"positive zero", X(0x0000, 0), {0, 0, 0, 0, 0, 0}},
    {"negative zero loses its sign", X(0x8000, 0), {0, 0, 0, 0, 0, 0}},
    {"2^-128 less one unit does not round up into 2^-128",
     X(0x3F7E, 0xFFFFFFFFFFFFFFFFu),
     {0, 0, 0, 0, 0, 0}},
    {"negative tiny value", X(0xBF7E, 0xFFFFFFFFFFFFFFFFu), {0, 0, 0, 0, 0, 0}},
    {"2^-129", X(0x3F7E, kInt), {0, 0, 0, 0, 0, 0}},
    {"extended denormal", X(0x0000, 1), {0, 0, 0, 0, 0, 0}},
    {"smallest normal extended", X(0x0001, kInt), {0, 0, 0, 0, 0, 0}},
    {"1234567890123 becomes 1234567890124",
     ExtendedFromInt64(1234567890123),
     {0xA9, 0x66, 0x82, 0xFD, 0xB8, 0x0F}},
};

TEST(Real48Test, StoreRoundsToFortyBitsTiesAwayFromZeroAndFlushesTinyValues) {
  for (const StoreCase& store : kStoreCases) {
    EXPECT_EQ(Hex(Real48::Store(store.stored).bytes()), Hex(store.expected)) << store.what;
  }
}

// Overflow, unlike underflow, is judged after rounding: (2 - 2^-40) * 2^126 still has an exponent
// that fits, but its carry takes it to 2^127. NaNs have no Real48 form and raise the same error.
TEST(Real48Test, StoreRaisesTheOverflowErrorForWhatDoesNotFit) {
  const struct {
    const char* what;
    Extended stored;
  } overflows[] = {
      {"2^127", X(0x407E, kInt)},
      {"-2^127", X(0xC07E, kInt)},
      {"(2 - 2^-40) * 2^126 rounds up to 2^127", X(0x407D, 0xFFFFFFFFFF800000u)},
      {"largest finite extended", X(0x7FFE, 0xFFFFFFFFFFFFFFFFu)},
      {"infinity", X(0x7FFF, kInt)},
      {"minus infinity", X(0xFFFF, kInt)},
      {"quiet NaN", X(0xFFFF, 0xC000000000000000u)},
  };
  for (const auto& overflow : overflows) {
    try {
      Real48::Store(overflow.stored);
      // Reached only if Store returned normally. It records the failure without leaving the loop,
      // so the remaining rows still run.
      ADD_FAILURE() << overflow.what << " stored without an error";
    } catch (const FloatOverflowError& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow") << overflow.what;
    }
  }
}

// Two statements, each rounded twice: H x 2 is exact in extended and only
// the store rounds it; the sum with O is exact too and the store rounds it up.
TEST(Real48Test, WaterIsTwoHydrogensPlusOxygenWithAStoreAfterEachStep) {
  const Real48 hydrogen(Real48::Bytes{0x81, 0xD2, 0x00, 0xDE, 0x02, 0x01});
  const Real48 oxygen(Real48::Bytes{0x84, 0x8B, 0x6C, 0xE7, 0xFB, 0x7F});

  // Doubling changes only the exponent, so the first byte goes from 81 to 82 and the other five
  // stay as they were.
  const Real48 twoHydrogens = Real48::Store(ExtendedMul(hydrogen.Load(), ExtendedFromInt64(2)));
  EXPECT_EQ(Hex(twoHydrogens.bytes()), "82 D2 00 DE 02 01");

  const Extended exactSum = ExtendedAdd(twoHydrogens.Load(), oxygen.Load());
  // 18.0147999999971943907439708709716796875
  EXPECT_EQ(Hex(exactSum), Hex(X(0x4003, 0x901E4F765FC00000u)));
  // The dropped bits are 0xC00000, above the tie at 0x800000, so 0x901E4F765F goes up to
  // 0x901E4F7660. The sign bit then replaces the integer bit, which turns the top byte 0x90 into
  // 0x10.
  EXPECT_EQ(Hex(Real48::Store(exactSum).bytes()), "85 60 76 4F 1E 10");
}

}  // namespace
}  // namespace pesolab
