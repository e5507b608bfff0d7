// SPDX-License-Identifier: GPL-3.0-or-later
// Known results of the software extended arithmetic: ties, carries, the edges
// of the range, zero signs and NaN rules.
#include "numbers/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "tests/support/hex_text.h"

namespace pesolab {
namespace {

// The top bit of the significand is stored, not implied, so a value is significand / 2^63 times
// 2^(exponent field - 0x3FFF). For 3 the field 0x4000 gives 2 and the significand
// 0xC000000000000000 gives 1.5.
constexpr std::uint64_t kInt = 0x8000000000000000u;  // the integer bit alone
constexpr std::uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFFu;

using testing_hex::Hex;
using testing_hex::X;

constexpr Extended kZero = X(0x0000, 0);
constexpr Extended kNegZero = X(0x8000, 0);
constexpr Extended kOne = X(0x3FFF, kInt);
constexpr Extended kNegOne = X(0xBFFF, kInt);
constexpr Extended kOneAndHalf = X(0x3FFF, 0xC000000000000000u);
constexpr Extended kTwo = X(0x4000, kInt);
constexpr Extended kThree = X(0x4000, 0xC000000000000000u);
constexpr Extended kHalf = X(0x3FFE, kInt);
// Field 1 with the integer bit set is 2^-16382. One step below it the field drops to 0 and the
// integer bit clears, which is where the denormals begin.
constexpr Extended kMinNormal = X(0x0001, kInt);
constexpr Extended kMaxFinite = X(0x7FFE, kAllOnes);
constexpr Extended kMinDenormal = X(0x0000, 1);
constexpr Extended kNegMinDenormal = X(0x8000, 1);
// Field 0 is scaled like field 1, so with the integer bit set this has the same value as
// kMinNormal in different bits. Arithmetic has to return the kMinNormal form, and comparison has
// to call the two equal.
constexpr Extended kPseudoDenormal = X(0x0000, kInt);
constexpr Extended kInf = X(0x7FFF, kInt);
constexpr Extended kNegInf = X(0xFFFF, kInt);
// The result expected when an operation is invalid or an operand has an unsupported encoding. Its
// sign bit is set, so a positive NaN with the same significand would fail the tests.
constexpr Extended kDefaultNaN = X(0xFFFF, 0xC000000000000000u);
// The low digits 123 and 456 mark the NaNs, so a result shows which operand it came from. This one
// and kNegQuietNaN differ in sign alone, which is what the tie rule between equal significands
// needs.
constexpr Extended kQuietNaN = X(0x7FFF, 0xC000000000000123u);
constexpr Extended kNegQuietNaN = X(0xFFFF, 0xC000000000000123u);
// Bit 62 is clear, which makes the NaN signalling. Quieting sets that bit and keeps the rest:
// 0x8000000000000456 becomes 0xC000000000000456.
constexpr Extended kSignallingNaN = X(0x7FFF, 0x8000000000000456u);
constexpr Extended kSignallingNaNQuieted = X(0x7FFF, 0xC000000000000456u);
// A nonzero exponent field with the integer bit clear is an unsupported encoding. It must not be
// read as 0.5, although the formula for normal values would give that.
constexpr Extended kUnnormal = X(0x3FFF, 0x4000000000000000u);
constexpr Extended kPseudoInfinity = X(0x7FFF, 0);
// The top exponent and a nonzero fraction look like a NaN unless the integer bit is checked as
// well. The tests expect the default NaN from it, not these bits quieted.
constexpr Extended kPseudoNaN = X(0x7FFF, 0x4000000000000001u);

struct BinaryCase {
  const char* what;
  // Both operands go by value and the result comes back by value, so add, subtract, multiply and
  // divide fit one table and one loop.
  Extended (*operation)(Extended, Extended);
  Extended a;
  Extended b;
  Extended expected;
};

// Rounding is to nearest, ties to even. The last bit of 1 is worth 2^-63, and field 0x3FBF is 64
// below 0x3FFF, so X(0x3FBF, kInt) is 2^-64, exactly half of it. Added to 1 it leaves the even
// significand alone; added to kInt | 1 it moves the odd one up to kInt | 2. The same half step on
// kMaxFinite, whose last bit is odd, rounds up past the range and gives infinity.
const BinaryCase kBinaryCases[] = {
    {"1 + 1", ExtendedAdd, kOne, kOne, kTwo},
    {"tie below an even last bit stays", ExtendedAdd, kOne, X(0x3FBF, kInt), kOne},
    {"tie below an odd last bit rounds up", ExtendedAdd, X(0x3FFF, kInt | 1), X(0x3FBF, kInt),
     X(0x3FFF, kInt | 2)},
    {"just above a tie rounds up", ExtendedAdd, kOne, X(0x3FBF, kInt | 1), X(0x3FFF, kInt | 1)},
    {"far below the last bit vanishes", ExtendedAdd, kOne, X(0x0100, kInt), kOne},
    {"carry into the next binade", ExtendedAdd, X(0x3FFF, kAllOnes), X(0x3FBF, kInt), kTwo},
    {"subtraction borrowing from the integer bit", ExtendedSub, kOne, X(0x3FBF, kInt | 1),
     X(0x3FFE, kAllOnes)},
    {"x + (-x) is +0", ExtendedAdd, kOneAndHalf, ExtendedNegate(kOneAndHalf), kZero},
    {"(-x) + x is +0", ExtendedAdd, ExtendedNegate(kOneAndHalf), kOneAndHalf, kZero},
    {"x - x is +0", ExtendedSub, kNegOne, kNegOne, kZero},
    {"-0 + -0 is -0", ExtendedAdd, kNegZero, kNegZero, kNegZero},
    {"+0 + -0 is +0", ExtendedAdd, kZero, kNegZero, kZero},
    {"-0 - +0 is -0", ExtendedSub, kNegZero, kZero, kNegZero},
    {"denormal + denormal", ExtendedAdd, kMinDenormal, kMinDenormal, X(0x0000, 2)},
    {"denormals summing to the smallest normal", ExtendedAdd, X(0x0000, 0x4000000000000000u),
     X(0x0000, 0x4000000000000000u), kMinNormal},
    {"smallest normal minus smallest denormal", ExtendedSub, kMinNormal, kMinDenormal,
     X(0x0000, 0x7FFFFFFFFFFFFFFFu)},
    {"pseudo-denormal comes back normalized", ExtendedAdd, kPseudoDenormal, kZero, kMinNormal},
    {"largest + largest overflows", ExtendedAdd, kMaxFinite, kMaxFinite, kInf},
    {"largest + half its last bit rounds to infinity", ExtendedAdd, kMaxFinite, X(0x7FBE, kInt),
     kInf},
    {"-largest - largest overflows negative", ExtendedSub, ExtendedNegate(kMaxFinite), kMaxFinite,
     kNegInf},
    {"inf + finite", ExtendedAdd, kInf, kNegOne, kInf},
    {"inf + -inf is invalid", ExtendedAdd, kInf, kNegInf, kDefaultNaN},
    {"inf - inf is invalid", ExtendedSub, kInf, kInf, kDefaultNaN},
    {"finite - inf", ExtendedSub, kOne, kInf, kNegInf},

    {"1.5 * 1.5", ExtendedMul, kOneAndHalf, kOneAndHalf, X(0x4000, 0x9000000000000000u)},
    {"product tie to even stays", ExtendedMul, kOneAndHalf, X(0x3FFF, 0xFFFFFFFFFFFFFFFEu),
     X(0x4000, 0xBFFFFFFFFFFFFFFEu)},
    {"product tie to even rounds up", ExtendedMul, kOneAndHalf, X(0x3FFF, 0xFFFFFFFFFFFFFFFAu),
     X(0x4000, 0xBFFFFFFFFFFFFFFCu)},
    {"product sign", ExtendedMul, kNegOne, kThree, ExtendedNegate(kThree)},
    {"product overflows", ExtendedMul, X(0x7FFE, kInt), kTwo, kInf},
    {"product becomes denormal", ExtendedMul, kMinNormal, kHalf, X(0x0000, 0x4000000000000000u)},
    {"product is the smallest denormal", ExtendedMul, kMinNormal, X(0x3FC0, kInt), kMinDenormal},
    {"half the smallest denormal ties to +0", ExtendedMul, kMinDenormal, kHalf, kZero},
    {"half the smallest negative denormal ties to -0", ExtendedMul, kNegMinDenormal, kHalf,
     kNegZero},
    {"three quarters of the smallest denormal rounds up", ExtendedMul, kMinDenormal,
     X(0x3FFE, 0xC000000000000000u), kMinDenormal},
    {"one and a half smallest denormals tie to two", ExtendedMul, X(0x0000, 3), kHalf,
     X(0x0000, 2)},
    {"denormal operand, normal product", ExtendedMul, kMinDenormal, X(0x403E, kInt),
     X(0x0001, kInt)},
    {"-0 * finite is -0", ExtendedMul, kNegZero, kThree, kNegZero},
    {"0 * inf is invalid", ExtendedMul, kZero, kInf, kDefaultNaN},
    {"inf * -finite", ExtendedMul, kInf, kNegOne, kNegInf},

    {"1 / 3", ExtendedDiv, kOne, kThree, X(0x3FFD, 0xAAAAAAAAAAAAAAABu)},
    {"2 / 3", ExtendedDiv, kTwo, kThree, X(0x3FFE, 0xAAAAAAAAAAAAAAABu)},
    {"3 / 2 exact", ExtendedDiv, kThree, kTwo, kOneAndHalf},
    {"quotient becomes denormal", ExtendedDiv, kMinNormal, kThree, X(0x0000, 0x2AAAAAAAAAAAAAABu)},
    {"quotient overflows", ExtendedDiv, kMaxFinite, kHalf, kInf},
    {"1 / 0 is inf", ExtendedDiv, kOne, kZero, kInf},
    {"-1 / 0 is -inf", ExtendedDiv, kNegOne, kZero, kNegInf},
    {"1 / -0 is -inf", ExtendedDiv, kOne, kNegZero, kNegInf},
    {"0 / 0 is invalid", ExtendedDiv, kZero, kZero, kDefaultNaN},
    {"inf / inf is invalid", ExtendedDiv, kInf, kNegInf, kDefaultNaN},
    {"-1 / inf is -0", ExtendedDiv, kNegOne, kInf, kNegZero},
    {"0 / -3 is -0", ExtendedDiv, kZero, ExtendedNegate(kThree), kNegZero},
};

// A span lets tables of different lengths share this loop. A failed row does not stop it, so one
// run reports each wrong row by its text.
void ExpectResults(std::span<const BinaryCase> cases) {
  for (const BinaryCase& c : cases) {
    // The bits are compared as text, not with ExtendedEqual, which treats +0 and -0 as equal and a
    // NaN as unequal to itself. Either would hide or invent failures here.
    EXPECT_EQ(Hex(c.operation(c.a, c.b)), Hex(c.expected)) << c.what;
  }
}

// The product ties need the full double-width product. 1.5 times significand 0xFFFFFFFFFFFFFFFE
// gives 0xBFFFFFFFFFFFFFFE and exactly one half once the exponent has gone up by one, so the even
// value stays. A product cut short before rounding could not tell such a tie from a value just
// above it.
TEST(ExtendedArithmeticTest, KnownResults) {
  ExpectResults(kBinaryCases);
}

// The rows fix an order of checks: unsupported operands first, then NaNs, then invalid pairs such
// as inf - inf. Between two NaNs the larger significand wins, and the positive one if they are
// equal. The significands must be compared before quieting: 0xC000000000000123 beats
// 0x8000000000000456, but would lose to it once bit 62 had been set in both.
const BinaryCase kNaNCases[] = {
    {"quiet NaN passes through", ExtendedAdd, kQuietNaN, kOne, kQuietNaN},
    {"quiet NaN as second operand", ExtendedMul, kOne, kNegQuietNaN, kNegQuietNaN},
    {"signalling NaN is quieted", ExtendedDiv, kSignallingNaN, kOne, kSignallingNaNQuieted},
    {"quiet beats signalling", ExtendedAdd, kSignallingNaN, kNegQuietNaN, kNegQuietNaN},
    {"larger significand wins", ExtendedMul, X(0x7FFF, 0xC000000000000001u),
     X(0xFFFF, 0xC000000000000002u), X(0xFFFF, 0xC000000000000002u)},
    {"larger signalling significand wins", ExtendedMul, X(0x7FFF, 0x8000000000000002u),
     X(0xFFFF, 0x8000000000000001u), X(0x7FFF, 0xC000000000000002u)},
    {"equal significands: the positive one", ExtendedAdd, kNegQuietNaN, kQuietNaN, kQuietNaN},
    {"subtrahend NaN keeps its sign", ExtendedSub, kOne, kNegQuietNaN, kNegQuietNaN},
    {"NaN beats invalid inf - inf", ExtendedAdd, kQuietNaN, kInf, kQuietNaN},
    {"NaN beats 0 * inf", ExtendedMul, kZero, kSignallingNaN, kSignallingNaNQuieted},
    {"unnormal is invalid", ExtendedAdd, kUnnormal, kOne, kDefaultNaN},
    {"unnormal beats a NaN", ExtendedMul, kQuietNaN, kUnnormal, kDefaultNaN},
    {"pseudo-infinity is invalid", ExtendedDiv, kOne, kPseudoInfinity, kDefaultNaN},
    {"pseudo-NaN is invalid", ExtendedSub, kPseudoNaN, kZero, kDefaultNaN},
};

// The subtraction row guards against computing a - b as a + (-b) without care: flipping the sign
// of b first would return a NaN subtrahend with the wrong sign.
TEST(ExtendedArithmeticTest, NaNRules) {
  ExpectResults(kNaNCases);
}

// One input checks both roundings. In range they agree on the number, but the integer has no
// negative zero, so -0.5 gives kNegZero in one field and plain 0 in the other.
struct RoundCase {
  const char* what;
  Extended x;
  Extended rounded;
  std::int64_t integer;
};

// Stands for NaN, infinity and values out of range, yet it is also the correct result for -2^63.
// The returned number alone does not tell the two apart.
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// At field 0x403D the last bit is worth one half, so all ones is 2^63 - 0.5. That ties between the
// odd 2^63 - 1 and the even 2^63 and goes up. From field 0x403E on, the last bit is worth at least
// 1, so there is no fraction left and the value must come back unchanged.
const RoundCase kRoundCases[] = {
    {"0.5 ties to +0", kHalf, kZero, 0},
    {"-0.5 ties to -0", ExtendedNegate(kHalf), kNegZero, 0},
    {"just under 0.5", X(0x3FFD, kAllOnes), kZero, 0},
    {"just over 0.5", X(0x3FFE, kInt | 1), kOne, 1},
    {"1.5 ties to 2", kOneAndHalf, kTwo, 2},
    {"2.5 ties to 2", X(0x4000, 0xA000000000000000u), kTwo, 2},
    {"-2.5 ties to -2", X(0xC000, 0xA000000000000000u), ExtendedNegate(kTwo), -2},
    {"3.5 ties to 4", X(0x4000, 0xE000000000000000u), X(0x4001, kInt), 4},
    {"already an integer", kThree, kThree, 3},
    {"2^63 - 1", X(0x403D, 0xFFFFFFFFFFFFFFFEu), X(0x403D, 0xFFFFFFFFFFFFFFFEu),
     std::numeric_limits<std::int64_t>::max()},
    {"2^63 - 0.5 carries to 2^63, out of range", X(0x403D, kAllOnes), X(0x403E, kInt), kIndefinite},
    {"-(2^63 - 0.5) carries to -2^63, in range", X(0xC03D, kAllOnes), X(0xC03E, kInt),
     std::numeric_limits<std::int64_t>::min()},
    {"2^63 is out of range", X(0x403E, kInt), X(0x403E, kInt), kIndefinite},
    {"2^64 - 1 has no fraction", X(0x403E, kAllOnes), X(0x403E, kAllOnes), kIndefinite},
    {"about 1e30", X(0x4062, 0xC9F2C9CD04674EDFu), X(0x4062, 0xC9F2C9CD04674EDFu), kIndefinite},
    {"denormal", kMinDenormal, kZero, 0},
    {"negative pseudo-denormal", X(0x8000, kInt), kNegZero, 0},
    {"-0", kNegZero, kNegZero, 0},
    {"infinity", kNegInf, kNegInf, kIndefinite},
    {"signalling NaN", kSignallingNaN, kSignallingNaNQuieted, kIndefinite},
    {"unnormal", kUnnormal, kDefaultNaN, kIndefinite},
    {"pseudo-infinity", kPseudoInfinity, kDefaultNaN, kIndefinite},
};

TEST(ExtendedRoundingTest, RoundToIntAndToInt64) {
  for (const RoundCase& c : kRoundCases) {
    EXPECT_EQ(Hex(ExtendedRoundToInt(c.x)), Hex(c.rounded)) << c.what;
    // The range has to be judged after rounding. 2^63 - 0.5 is below the limit but rounds to 2^63
    // and is rejected, while its negative rounds to -2^63 and still fits.
    EXPECT_EQ(ExtendedToInt64(c.x), c.integer) << c.what;
  }
}

// A 64-bit significand holds the magnitude of each int64 without rounding. The smallest value
// needs care, because its magnitude 2^63 does not fit in a signed 64-bit integer and negating it
// there would overflow.
TEST(ExtendedConversionTest, FromInt64IsExact) {
  const struct {
    std::int64_t value;
    Extended expected;
  } cases[] = {
      {0, kZero},
      {1, kOne},
      {-1, kNegOne},
      {12, X(0x4002, 0xC000000000000000u)},
      {std::numeric_limits<std::int64_t>::max(), X(0x403D, 0xFFFFFFFFFFFFFFFEu)},
      {std::numeric_limits<std::int64_t>::min(), X(0xC03E, kInt)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(ExtendedFromInt64(c.value)), Hex(c.expected)) << c.value;
    // For the smallest int64 the way back gives the same number as kIndefinite, so for that row it
    // is the bit comparison above that proves the conversion.
    EXPECT_EQ(ExtendedToInt64(ExtendedFromInt64(c.value)), c.value);
  }
}

// The exponent bias moves from 127 to 0x3FFF, a difference of 0x3F80, and the fraction moves up 40
// bits. For 0x497423F0 the field 0x92 becomes 0x4012 and 0xF423F0, with its leading 1 restored,
// becomes the top of the significand. Denormal floats turn into normal extended values, since the
// wider exponent reaches far below 2^-149.
TEST(ExtendedConversionTest, FromFloat32BitsIsExact) {
  const struct {
    // Held as an integer, because passing a signalling NaN through a float may quiet it before the
    // conversion sees it.
    std::uint32_t bits;
    Extended expected;
  } cases[] = {
      {0x3F800000u, kOne},
      {0x497423F0u, X(0x4012, 0xF423F00000000000u)},  // 999999
      {0x80000000u, kNegZero},
      {0x00000001u, X(0x3F6A, kInt)},                 // 2^-149
      {0x007FFFFFu, X(0x3F80, 0xFFFFFE0000000000u)},  // largest denormal
      {0x00800000u, X(0x3F81, kInt)},                 // smallest normal
      {0x7F7FFFFFu, X(0x407E, 0xFFFFFF0000000000u)},  // largest finite
      {0xFF800000u, kNegInf},
      {0x7FC00000u, X(0x7FFF, 0xC000000000000000u)},  // quiet NaN
      {0xFF800001u, X(0xFFFF, 0xC000010000000000u)},  // signalling NaN, quieted
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(ExtendedFromFloat32Bits(c.bits)), Hex(c.expected)) << std::hex << c.bits;
  }
}

// The three answers are listed separately because a NaN or unsupported operand makes all of them
// false. Less-or-equal therefore cannot be taken as the negation of the reversed less.
struct ComparisonCase {
  const char* what;
  Extended a;
  Extended b;
  bool equal;
  bool less;
  bool lessEqual;
};

// Magnitudes order the other way below zero, so -2 is less than -1. Comparing raw bits would also
// fail for the two zeros and for the pseudo-denormal, which are equal to values with different
// bits.
const ComparisonCase kComparisonCases[] = {
    {"+0 and -0", kZero, kNegZero, true, false, true},
    {"1 and 2", kOne, kTwo, false, true, true},
    {"2 and 1", kTwo, kOne, false, false, false},
    {"-1 and 1", kNegOne, kOne, false, true, true},
    {"-2 and -1", ExtendedNegate(kTwo), kNegOne, false, true, true},
    {"same significand, other exponent", kOne, kHalf, false, false, false},
    {"smallest denormal and +0", kMinDenormal, kZero, false, false, false},
    {"negative denormal and -0", kNegMinDenormal, kNegZero, false, true, true},
    {"pseudo-denormal equals the smallest normal", kPseudoDenormal, kMinNormal, true, false, true},
    {"largest denormal and smallest normal", X(0x0000, 0x7FFFFFFFFFFFFFFFu), kMinNormal, false,
     true, true},
    {"largest finite and infinity", kMaxFinite, kInf, false, true, true},
    {"-infinity and -largest", kNegInf, ExtendedNegate(kMaxFinite), false, true, true},
    {"infinity and itself", kInf, kInf, true, false, true},
    {"NaN and 1", kQuietNaN, kOne, false, false, false},
    {"1 and NaN", kOne, kSignallingNaN, false, false, false},
    {"NaN and itself", kQuietNaN, kQuietNaN, false, false, false},
    {"unnormal and itself", kUnnormal, kUnnormal, false, false, false},
    {"pseudo-infinity and 1", kPseudoInfinity, kOne, false, false, false},
};

TEST(ExtendedComparisonTest, OrderAndUnordered) {
  for (const ComparisonCase& c : kComparisonCases) {
    EXPECT_EQ(ExtendedEqual(c.a, c.b), c.equal) << c.what;
    EXPECT_EQ(ExtendedLess(c.a, c.b), c.less) << c.what;
    EXPECT_EQ(ExtendedLessEqual(c.a, c.b), c.lessEqual) << c.what;
  }
}

TEST(ExtendedClassTest, ClassesAndSignChanges) {
  const struct {
    const char* what;
    Extended x;
    // In each row exactly one of inf, nan, unsupported and finite is true, and zero is a special
    // case of finite. Pseudo-infinity and pseudo-NaN count as unsupported only, not as inf or nan.
    bool zero, inf, nan, unsupported, finite;
  } cases[] = {
      {"+0", kZero, true, false, false, false, true},
      {"-0", kNegZero, true, false, false, false, true},
      {"denormal", kMinDenormal, false, false, false, false, true},
      {"pseudo-denormal", kPseudoDenormal, false, false, false, false, true},
      {"smallest normal", kMinNormal, false, false, false, false, true},
      {"-inf", kNegInf, false, true, false, false, false},
      {"quiet NaN", kQuietNaN, false, false, true, false, false},
      {"signalling NaN", kSignallingNaN, false, false, true, false, false},
      {"unnormal", kUnnormal, false, false, false, true, false},
      {"pseudo-infinity", kPseudoInfinity, false, false, false, true, false},
      {"pseudo-NaN", kPseudoNaN, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtendedIsZero(c.x), c.zero) << c.what;
    EXPECT_EQ(ExtendedIsInf(c.x), c.inf) << c.what;
    EXPECT_EQ(ExtendedIsNaN(c.x), c.nan) << c.what;
    EXPECT_EQ(ExtendedIsUnsupported(c.x), c.unsupported) << c.what;
    EXPECT_EQ(ExtendedIsFinite(c.x), c.finite) << c.what;
    // The sign operations touch the sign bit alone, whatever the class.
    EXPECT_EQ(Hex(ExtendedNegate(c.x)), Hex(X(ExtendedSignExponent(c.x) ^ 0x8000, c.x.significand)))
        << c.what;
    // Clearing the sign must not quiet or normalize: the signalling NaN keeps bit 62 clear and the
    // pseudo-denormal keeps field 0.
    EXPECT_EQ(Hex(ExtendedAbs(c.x)), Hex(X(ExtendedSignExponent(c.x) & 0x7FFF, c.x.significand)))
        << c.what;
  }
}

}  // namespace
}  // namespace pesolab
