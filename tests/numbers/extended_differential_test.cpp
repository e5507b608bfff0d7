// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the software extended arithmetic with the x87 itself on many
// random operands, where the compiler's long double is the x87 format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/extended.h"
#include "tests/support/hex_text.h"
#include "tests/support/x87_reference.h"

namespace pesolab {
namespace {

#if PESOLAB_HAVE_X87 && !defined(PESOLAB_X87_EMULATED)

// The x87 format stores the leading 1 of a normal number explicitly, in bit 63. Alone it is the
// significand of a power of two, and with exponent 0x7FFF it is infinity.
constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;
constexpr int kTrialsPerGenerator = 200000;
// Limits the messages for each mismatch counter, not the counting: Expect goes on counting after
// the eighth.
constexpr int kMaxReportedMismatches = 8;

using testing_hex::Hex;

// The integer conversions' results, as Extended.
Extended HardwareFromInt64(std::int64_t value) {
  return x87::FromLongDouble(x87::FromInt64(value));
}
Extended HardwareFromFloat32Bits(std::uint32_t bits) {
  return x87::FromLongDouble(x87::FromFloat32Bits(bits));
}

// Expect prints operands and results through Hex, whatever their type; these overloads add the
// integer and bool types to the one used for Extended.
std::string Hex(std::int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(value));
  return text;
}
std::string Hex(bool value) {
  return value ? "true" : "false";
}
std::string Hex(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", bits);
  return text;
}

// Base 0 lets the variable hold decimal or 0x-prefixed text, so the decimal seed printed in a
// failure message can be passed back as it is.
std::uint64_t SeedFromEnvironment() {
  if (const char* text = std::getenv("PESOLAB_DIFFERENTIAL_SEED")) {
    return std::strtoull(text, nullptr, 0);
  }
  // A fixed default keeps every run repeatable; set the variable to explore other operands.
  return 0x5045534F4C4142;
}

// All operands come from one engine, so an added, removed or reordered draw changes every operand
// after it for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t Bits() { return engine_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  // A significand with bit 63 set and random bits below, mostly full width,
  // sometimes only a few leading bits (exact results and ties), sometimes a
  // run of ones (carries into the next binade).
  std::uint64_t Significand() {
    // Three of the six equally likely values fall to the default, so half of the significands are
    // full width.
    switch (Between(0, 5)) {
      case 0: {
        const int width = Between(1, 64);
        // Keeps `width` leading bits and sets the first and last of them. With width 4 and random
        // bits 0101, the top four bits become 0101 | 1000 | 0001 = 1101 and the rest are zero.
        const std::uint64_t bits = width == 64 ? Bits() : Bits() >> (64 - width);
        return kIntegerBit | (bits << (64 - width)) | (std::uint64_t{1} << (64 - width));
      }
      case 1:
        // Between 64 leading ones (shift 0) and the integer bit alone (shift 63).
        return ~std::uint64_t{0} << Between(0, 63);
      case 2:
        // Random bits only at the low end give values just above a power of two; a shift of 0
        // makes the mask empty and the value exactly a power of two.
        return kIntegerBit | (Bits() & ((std::uint64_t{1} << Between(0, 63)) - 1));
      default:
        return kIntegerBit | Bits();
    }
  }

  // An odd significand of exactly `width` significant bits, aligned at bit 63.
  std::uint64_t ShortSignificand(int width) {
    // Setting both the lowest and the highest of the `width` bits fixes the length exactly: width
    // 3 with random bits 010 gives 111, then moved up to bit 63.
    const std::uint64_t bits =
        (width == 64 ? Bits() : Bits() >> (64 - width)) | 1 | (std::uint64_t{1} << (width - 1));
    return bits << (64 - width);
  }

  // A value with the given biased exponent, brought into the denormal range
  // (or to zero) below exponent 1 and to infinity above the finite range.
  Extended WithExponent(int exponent, std::uint64_t significand) {
    const bool sign = Chance(50);
    if (exponent >= 0x7FFF) {
      return {sign, 0x7FFF, kIntegerBit};
    }
    if (exponent >= 1) {
      return {sign, static_cast<std::uint16_t>(exponent), significand};
    }
    // Exponent field 0 has the same scale as exponent 1, so exponent 0 shifts by 1 and exponent -5
    // by 6. From a shift of 64 on no bit would remain, and C++ leaves such a shift undefined,
    // hence the explicit zero.
    const int shift = 1 - exponent;
    return {sign, 0, shift >= 64 ? 0 : significand >> shift};
  }

  Extended Special() {
    const bool sign = Chance(50);
    // The shift of at least 1 keeps bit 63 clear, so each case below decides for itself whether
    // the integer bit is set. Large shifts leave few bits, and sometimes zero.
    const std::uint64_t low = Bits() >> Between(1, 63);
    switch (Between(0, 11)) {
      case 0:
        return {sign, 0, 0};
      case 1:
        return {sign, 0, low >> 1};  // denormal (or zero)
      case 2:
        return {sign, 0, kIntegerBit | low};  // pseudo-denormal
      case 3:
        return {sign, 0x7FFF, kIntegerBit};
      case 4:
        // Shifting by 2 keeps the quiet bit, bit 62, clear; the forced low bit keeps the fraction
        // from being zero, which would make this an infinity.
        return {sign, 0x7FFF, kIntegerBit | ((low >> 2) | 1)};  // signalling NaN
      case 5:
        return {sign, 0x7FFF, kIntegerBit | (std::uint64_t{1} << 62) | (low >> 2)};  // quiet NaN
      case 6:
        return {sign, static_cast<std::uint16_t>(Between(1, 0x7FFE)), low >> 1};  // unnormal
      case 7:
        return {sign, 0x7FFF, low >> 1};  // pseudo-infinity or pseudo-NaN
      case 8:
        return {sign, 1, Significand()};
      case 9:
        // The largest finite exponent, as the case above has the smallest normal one.
        return {sign, 0x7FFE, Significand()};
      case 10:
        // Exactly one, with either sign.
        return {sign, 0x3FFF, kIntegerBit};
      default:
        return {sign, static_cast<std::uint16_t>(Between(1, 0x7FFE)), Significand()};
    }
  }

 private:
  std::mt19937_64 engine_;
};

// How an operation's result exponent follows from its operands' exponents,
// so that a generator can aim at a chosen result range.
using PartnerExponent = int (*)(int exponentA, int resultExponent);

// The partnerExponent pointer also serves as a tag: generators compare it with AddPartner to tell
// add and sub from mul and div. A new operation of the additive kind must use that same function.
struct BinaryOperation {
  const char* name;
  Extended (*software)(Extended, Extended);
  Extended (*hardware)(Extended, Extended);
  PartnerExponent partnerExponent;
};

// A sum has about the exponent of its larger operand, so the partner is placed at the result's
// exponent whatever the first operand is.
int AddPartner(int, int result) {
  return result;
}
// Solves result = a + b - bias for b. For a = 0x4001 (4) and result 0x3FFF (1) the partner is
// 0x3FFD, a quarter.
int MulPartner(int a, int result) {
  return result - a + kExtendedBias;
}
// Solves result = a - b + bias for b. For a = 0x4001 and result 0x3FFF the partner is 0x4001: 4 /
// 4 = 1.
int DivPartner(int a, int result) {
  return a - result + kExtendedBias;
}

// Addition must stay first: the comparison test takes entry 0 for its operands.
const BinaryOperation kBinaryOperations[] = {
    {"add", ExtendedAdd, x87::Add, AddPartner},
    {"sub", ExtendedSub, x87::Sub, AddPartner},
    {"mul", ExtendedMul, x87::Mul, MulPartner},
    {"div", ExtendedDiv, x87::Div, DivPartner},
};

using Pair = std::pair<Extended, Extended>;

struct PairGenerator {
  const char* name;
  std::function<Pair(Random&, const BinaryOperation&)> make;
};

// Two operands whose result lands near the given biased exponent.
Pair AimedPair(Random& random, const BinaryOperation& operation, int resultExponent) {
  // For mul and div the limits on exponentA keep the computed partner between 0 and 0x7FFE. At
  // result exponent -70, exponentA runs from 1 to 0x3FB9, and a product's partner from 0x3FB8 down
  // to 0.
  const int exponentA = operation.partnerExponent == AddPartner
                            ? resultExponent + random.Between(-2, 2)
                            : random.Between(std::max(1, resultExponent - 0x3FFF),
                                             std::min(0x7FFE, resultExponent + 0x3FFF));
  // The extra step of one can leave the normal range; WithExponent then makes a denormal, zero or
  // infinity.
  const int exponentB =
      operation.partnerExponent(exponentA, resultExponent) + random.Between(-1, 1);
  return {random.WithExponent(exponentA, random.Significand()),
          random.WithExponent(exponentB, random.Significand())};
}

const PairGenerator kPairGenerators[] = {
    {"random bit patterns",
     [](Random& random, const BinaryOperation&) {
       // Raw patterns also reach encodings the arithmetic does not produce: about half have bit 63
       // clear, mostly with a nonzero exponent.
       return Pair{ExtendedFromBits(static_cast<std::uint16_t>(random.Bits()), random.Bits()),
                   ExtendedFromBits(static_cast<std::uint16_t>(random.Bits()), random.Bits())};
     }},
    {"normal operands, any exponents",
     [](Random& random, const BinaryOperation&) {
       return Pair{random.WithExponent(random.Between(1, 0x7FFE), random.Significand()),
                   random.WithExponent(random.Between(1, 0x7FFE), random.Significand())};
     }},
    {"exponents a little apart",
     [](Random& random, const BinaryOperation&) {
       // The margins keep both operands normal after the offset. An offset of up to 70 goes past
       // the 64 bits of a significand, so the smaller operand may count only towards rounding.
       const int exponent = random.Between(100, 0x7F00);
       return Pair{random.WithExponent(exponent, random.Significand()),
                   random.WithExponent(exponent + random.Between(-70, 70), random.Significand())};
     }},
    {"results near the normal result range",
     [](Random& random, const BinaryOperation& operation) {
       return AimedPair(random, operation, random.Between(0x3000, 0x5000));
     }},
    {"results that underflow or become denormal",
     [](Random& random, const BinaryOperation& operation) {
       // Denormals keep at least one bit down to exponent -62. At -63 the leading bit lies just
       // below the last place, so the range covers results that round to zero or to the smallest
       // denormal.
       return AimedPair(random, operation, random.Between(-70, 4));
     }},
    {"results that overflow",
     [](Random& random, const BinaryOperation& operation) {
       // Straddles 0x7FFE, the largest finite exponent, so results fall on both sides of overflow.
       return AimedPair(random, operation, random.Between(0x7FFA, 0x8003));
     }},
    {"exact ties",
     [](Random& random, const BinaryOperation& operation) {
       // Short odd significands whose exact result needs 65 or 66 bits, or
       // an addend exactly one half (or quarter) of the other's last bit.
       const int width = random.Between(2, 64);
       const int exponent = random.Between(0x3000, 0x5000);
       if (operation.partnerExponent == AddPartner) {
         // The first operand's last bit weighs 63 binades less than its leading bit. A power of
         // two 64 binades down is therefore exactly half of it, and one 65 down a quarter.
         return Pair{
             random.WithExponent(exponent, random.Significand()),
             random.WithExponent(exponent - random.Between(62, 66),
                                 random.Chance(50) ? kIntegerBit : random.ShortSignificand(width))};
       }
       // Odd integers of w and p bits have a product of w + p or w + p - 1 bits, here 66 or 65. A
       // 65-bit odd product lies exactly halfway between two 64-bit significands.
       const int partnerWidth = std::clamp(66 - width, 1, 64);
       return Pair{random.WithExponent(exponent, random.ShortSignificand(width)),
                   random.WithExponent(operation.partnerExponent(exponent, 0x3FFF),
                                       random.ShortSignificand(partnerWidth))};
     }},
    {"ties in the denormal range",
     [](Random& random, const BinaryOperation& operation) {
       const int width = random.Between(1, 64);
       const int exponentA = random.Between(1, 0x7FFE);
       const int resultExponent = random.Between(-66, 1);
       // Multiplying or dividing by a power of two changes only the exponent, so rounding happens
       // only at the denormal limit. A 5-bit significand at result exponent -59 shifts right by
       // 60, which puts its last bit exactly half a unit below the last place.
       const std::uint64_t power = kIntegerBit;
       if (operation.partnerExponent == AddPartner) {
         return Pair{random.WithExponent(resultExponent, random.ShortSignificand(width)),
                     random.WithExponent(resultExponent + random.Between(-3, 3),
                                         random.ShortSignificand(random.Between(1, 64)))};
       }
       return Pair{
           random.WithExponent(exponentA, random.ShortSignificand(width)),
           random.WithExponent(operation.partnerExponent(exponentA, resultExponent), power)};
     }},
    {"near cancellation",
     [](Random& random, const BinaryOperation&) {
       const Extended a = random.WithExponent(random.Between(1, 0x7FFE), random.Significand());
       Extended b = a;
       // With independent signs, both addition and subtraction cancel in about half of the pairs.
       b.sign = random.Chance(50);
       // Flips only bits below a random position, so the operands share a leading part of varying
       // length; at shift 63 at most the last bit differs.
       b.significand ^= random.Bits() >> random.Between(1, 63);
       b.significand |= kIntegerBit;
       b.exponent =
           static_cast<std::uint16_t>(std::clamp(a.exponent + random.Between(-1, 1), 1, 0x7FFE));
       return Pair{a, b};
     }},
    {"special operands",
     [](Random& random, const BinaryOperation&) {
       return Pair{random.Special(), random.Special()};
     }},
};

class ExtendedDifferentialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seed_ = SeedFromEnvironment();
    // The engine is seeded afresh for each test, so a failure repeats when that test runs alone.
    random_.emplace(seed_);
  }

  template <typename Result, typename... Operands>
  void Expect(const char* what, Result software, Result hardware, int& mismatches,
              Operands... operands) {
    // Equal results leave the counter alone. Later mismatches are counted silently, and the
    // caller's final check on the counter still shows the total.
    if (software == hardware || ++mismatches > kMaxReportedMismatches) {
      return;
    }
    std::string text = std::string(what) + "(";
    const char* separator = "";
    const auto add = [&](const auto& operand) {
      text += separator + Hex(operand);
      separator = ", ";
    };
    (add(operands), ...);
    ADD_FAILURE() << text << "): software " << Hex(software) << ", hardware " << Hex(hardware)
                  << " (seed " << seed_ << "; rerun with PESOLAB_DIFFERENTIAL_SEED=" << seed_
                  << ")";
  }

  Random& random() { return *random_; }

  std::uint64_t seed_ = 0;
  std::optional<Random> random_;
  // A member, so that it lives through the whole test body and its hardware calls.
  x87::ControlWordGuard controlWord_;
};

TEST_F(ExtendedDifferentialTest, BinaryOperationsMatchTheHardware) {
  for (const BinaryOperation& operation : kBinaryOperations) {
    for (const PairGenerator& generator : kPairGenerators) {
      SCOPED_TRACE(std::string(operation.name) + " on " + generator.name);
      // A fresh counter for each pairing of operation and generator, so one bad pairing cannot use
      // up the messages of the others.
      int mismatches = 0;
      for (int trial = 0; trial < kTrialsPerGenerator; ++trial) {
        auto [a, b] = generator.make(random(), operation);
        // Matters for sub and div, which depend on the order. For a quotient, swapping also
        // mirrors the aimed range: a pair aimed at underflow then tends to overflow.
        if (random().Chance(50)) {
          std::swap(a, b);
        }
        Expect(operation.name, operation.software(a, b), operation.hardware(a, b), mismatches, a,
               b);
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST_F(ExtendedDifferentialTest, ComparisonsMatchTheHardware) {
  // Comparisons have no result range to aim at; addition is passed because its generators place
  // the two operands close together.
  const BinaryOperation& add = kBinaryOperations[0];
  int mismatches = 0;
  for (const PairGenerator& generator : kPairGenerators) {
    SCOPED_TRACE(generator.name);
    for (int trial = 0; trial < kTrialsPerGenerator / 4; ++trial) {
      auto [a, b] = generator.make(random(), add);
      if (random().Chance(25)) {
        // Random pairs are rarely equal, so equality is forced in a quarter of the trials.
        b = a;  // equal values, sometimes with the other zero sign
        if (ExtendedIsZero(b)) {
          b.sign = !b.sign;
        }
      }
      Expect("equal", ExtendedEqual(a, b), x87::Equal(a, b), mismatches, a, b);
      Expect("less", ExtendedLess(a, b), x87::Less(a, b), mismatches, a, b);
      Expect("less-equal", ExtendedLessEqual(a, b), x87::LessEqual(a, b), mismatches, a, b);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Operands around the integers: every exponent where bits lie below the
// point, with halves, runs of ones and the special classes.
Extended IntegerRangeOperand(Random& random) {
  if (random.Chance(10)) {
    return random.Special();
  }
  if (random.Chance(10)) {
    return ExtendedFromBits(static_cast<std::uint16_t>(random.Bits()), random.Bits());
  }
  // From 1/8 up to beyond the 64-bit integers. At bias + 62 the last significand bit is worth one
  // half, the largest exponent that still has a fraction; from bias + 63 on, only -2^63 fits
  // std::int64_t.
  const int exponent = kExtendedBias + random.Between(-3, 66);
  return random.WithExponent(exponent, random.Significand());
}

TEST_F(ExtendedDifferentialTest, RoundingToIntegersMatchesTheHardware) {
  // Separate counters, so that failures of one conversion do not silence the messages of the
  // other.
  int roundMismatches = 0;
  int convertMismatches = 0;
  for (int trial = 0; trial < 4 * kTrialsPerGenerator; ++trial) {
    const Extended x = IntegerRangeOperand(random());
    Expect("round-to-int", ExtendedRoundToInt(x), x87::RoundToInt(x), roundMismatches, x);
    Expect("to-int64", ExtendedToInt64(x), x87::ToInt64(x), convertMismatches, x);
  }
  EXPECT_EQ(roundMismatches, 0);
  EXPECT_EQ(convertMismatches, 0);
}

TEST_F(ExtendedDifferentialTest, ConversionsInMatchTheHardware) {
  int integerMismatches = 0;
  int floatMismatches = 0;
  for (int trial = 0; trial < 4 * kTrialsPerGenerator; ++trial) {
    // The random shift makes every bit length about equally common; unshifted values would nearly
    // all be huge.
    const std::uint64_t magnitude = random().Bits() >> random().Between(0, 63);
    const auto signedValue =
        static_cast<std::int64_t>(random().Chance(50) ? magnitude : 0 - magnitude);
    Expect("from-int64", ExtendedFromInt64(signedValue), HardwareFromInt64(signedValue),
           integerMismatches, signedValue);
    auto bits = static_cast<std::uint32_t>(random().Bits());
    if (random().Chance(30)) {
      // Zero, denormal and infinity/NaN exponents are rare among random bits.
      bits = (bits & 0x807FFFFFu) | (random().Chance(50) ? 0u : 0x7F800000u);
      if (random().Chance(20)) {
        // Keeps the sign and exponent but trims the fraction from the top. A shift of 20 leaves
        // three low bits, and 23 leaves none, giving an exact zero or infinity.
        bits &= 0xFF800000u | (0x7FFFFFu >> random().Between(0, 23));
      }
    }
    Expect("from-float32", ExtendedFromFloat32Bits(bits), HardwareFromFloat32Bits(bits),
           floatMismatches, bits);
  }
  EXPECT_EQ(integerMismatches, 0);
  EXPECT_EQ(floatMismatches, 0);
}

#else

// Takes the suite's place where the comparison is not compiled, so the run reports a skip with its
// reason.
TEST(ExtendedDifferentialTest, NeedsTheX87Hardware) {
#if PESOLAB_HAVE_X87
  GTEST_SKIP() << "the x87 runs emulated here (qemu-user): it is compared only on the hardware";
#else
  GTEST_SKIP() << "long double is not the x87 80-bit format here; nothing to compare against";
#endif
}

#endif

}  // namespace
}  // namespace pesolab
