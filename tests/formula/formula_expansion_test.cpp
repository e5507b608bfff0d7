// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_expansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"

namespace pesolab {
namespace {

// The captions of the presses, joined by blanks.
std::string Captions(const std::vector<const CalculatorKey*>& keys) {
  std::string text;
  for (const CalculatorKey* key : keys) {
    if (!text.empty()) {
      text += ' ';
    }
    text += key->caption;
  }
  return text;
}

// A formula and the captions of the keys it must expand to.
struct Expansion {
  std::string_view formula;
  std::string_view keys;
};

void ExpectExpansions(std::span<const Expansion> cases) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  for (const Expansion& c : cases) {
    const std::optional<FormulaError> error = expander.Expand(c.formula, keys);
    EXPECT_FALSE(error.has_value())
        << c.formula << ": kind " << static_cast<int>(error->kind) << " at " << error->position;
    EXPECT_EQ(Captions(keys), c.keys) << c.formula;
  }
}

TEST(FormulaExpansionTest, FormulasExpandToTheKeysAPersonWouldPress) {
  constexpr Expansion kCases[] = {
      // Plain formulas: exactly the keys they spell.
      {"", ""},
      {"H2O", "H 2 O"},
      {"C6H12O6", "C 6 H 1 2 O 6"},
      {"Co", "Co"},
      {"CO", "C O"},
      {"NaCl", "Na Cl"},
      {"HH", "H H"},
      {"C9999999999999", "C 9 9 9 9 9 9 9 9 9 9 9 9 9"},
      // A count of 1 needs no key; leading zeros are no key either.
      {"H1O1", "H O"},
      {"H05", "H 5"},
      // Groups, nested, each count multiplied into every element inside.
      {"Ca(OH)2", "Ca O 2 H 2"},
      {"Al2(SO4)3", "Al 2 S 3 O 1 2"},
      {"K4[Fe(CN)6]", "K 4 Fe C 6 N 6"},
      {"K4[Fe(CN)6]2", "K 4 Fe 2 C 1 2 N 1 2"},
      {"(NH4)2SO4", "N 2 H 8 S O 4"},
      {"((H)2)3", "H 6"},
      {"(OH)1", "O H"},
      // Repeated elements stay where they are written.
      {"CH3COOH", "C H 3 C O O H"},
      {"Ca(OH)2H2O", "Ca O 2 H 2 H 2 O"},
      // Parts and their coefficients.
      {"CuSO4·5H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4.5H2O", "Cu S O 4 H 1 0 O 5"},
      {"MgCl2*6H2O", "Mg Cl 2 H 1 2 O 6"},
      {"2H2O", "H 4 O 2"},
      {"2CuSO4·5H2O", "Cu 2 S 2 O 8 H 1 0 O 5"},
      {"3Ca(OH)2", "Ca 3 O 6 H 6"},
      {"Na2CO3·10H2O·NaCl", "Na 2 C O 3 H 2 0 O 1 0 Na Cl"},
      // A multiplied count up to 13 digits.
      {"(C9)1111111111111", "C 9 9 9 9 9 9 9 9 9 9 9 9 9"},
  };
  ExpectExpansions(kCases);
}

TEST(FormulaExpansionTest, ErrorsPointAtTheCharacterAsWritten) {
  using enum FormulaErrorKind;
  struct Case {
    std::string formula;
    FormulaErrorKind kind;
    std::size_t position;  // in characters, from 1
  };
  const Case kCases[] = {
      // Never skipped, never guessed.
      {"H2o", kUnknownCharacter, 3},
      {"H 2", kUnknownCharacter, 2},
      {"Na Cl", kUnknownCharacter, 3},
      {"ZNO", kUnknownCharacter, 1},  // no element is Z: never "NO"
      {"CACL2", kUnknownCharacter, 2},
      {"H2O\xC2\xA0H", kUnknownCharacter, 4},  // a no-break space inside
      // Elements that no key has, by their own symbol.
      {"He", kElementNotOnKeys, 1},
      {"Ho", kElementNotOnKeys, 1},  // holmium: never H and a stray "o"
      {"Xe", kElementNotOnKeys, 1},
      {"NaCl2Xe", kElementNotOnKeys, 6},
      {"Y2O3", kElementNotOnKeys, 1},
      {"La2O3", kElementNotOnKeys, 1},
      {"H2Te", kElementNotOnKeys, 3},
      {"Ye", kElementNotOnKeys, 1},  // yttrium, then whatever "e" was
      // Subscript digits are counts, never coefficients, never mixed with digits.
      {"\u2082H", kMisplacedNumber, 1},
      {"H\u20822", kMisplacedNumber, 3},
      {"H2\u2082", kMisplacedNumber, 3},
      {"H\u2080", kZeroCount, 2},
      {"H\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u2080\u2081\u2082\u2083\u2084",
       kCountTooLong, 15},
      // Blanks only around a separator (and the whole text).
      {"CuSO4 \u00B7 5 H2O", kUnknownCharacter, 10},
      {"CuSO4 \u00B7 \u00B7 5H2O", kDoubledSeparator, 9},
      {"CuSO4 \u00B7 ", kSeparatorAtEnd, 7},
      {" \u00B7 H2O", kSeparatorAtStart, 2},
      {"(CuSO4 \u00B7 5H2O)", kSeparatorInGroup, 8},
      {"H2O\xC3\xA9", kUnknownCharacter, 4},
      {"{H}", kUnknownCharacter, 1},
      {"H\xFF", kNotUtf8, 2},
      {"H\xC3", kNotUtf8, 2},
      {"H\xE0\x80\xAE", kNotUtf8, 2},  // an overlong "."
      {"\xC2\xB7\xC2\xB7H", kSeparatorAtStart, 1},
      // Zero counts and coefficients, which the keys would take as 1.
      {"H0", kZeroCount, 2},
      {"H00O", kZeroCount, 2},
      {"(OH)0", kZeroCount, 5},
      {"0H2O", kZeroCount, 1},
      {"CuSO4·0H2O", kZeroCount, 7},
      // More than 13 digits: the 14th is the one that does not fit.
      {"H12345678901234567890", kCountTooLong, 15},
      {"(OH)12345678901234", kCountTooLong, 18},
      {"12345678901234H", kCountTooLong, 14},
      // A count multiplied past 13 digits: the count that does it.
      {"(C9)1111111111112", kCountTooLarge, 5},
      {"((C9999999)1000000)2", kCountTooLarge, 20},
      {"2000000(C9999999)", kCountTooLarge, 1},
      // Numbers where none can stand.
      {"(2H)", kMisplacedNumber, 2},
      {"CuSO4·(5H2O)", kMisplacedNumber, 8},
      {"(CuSO4·5H2O)", kSeparatorInGroup, 7},
      // Brackets.
      {"Ca(OH", kUnclosedGroup, 3},
      {"((OH)", kUnclosedGroup, 1},
      {"CaOH)2", kUnopenedGroup, 5},
      {"K4[Fe(CN]6", kMismatchedBracket, 9},
      {"Ca()2", kEmptyGroup, 3},
      {"[]", kEmptyGroup, 1},
      // Separators at the start, at the end, doubled.
      {"·H2O", kSeparatorAtStart, 1},
      {".H2O", kSeparatorAtStart, 1},
      {"H2O*", kSeparatorAtEnd, 4},
      {"CuSO4·", kSeparatorAtEnd, 6},
      {"CuSO4··5H2O", kDoubledSeparator, 7},
      {"CuSO4.*5H2O", kDoubledSeparator, 7},
      {"CuSO4·5", kPartWithoutElement, 7},
      {"2", kPartWithoutElement, 1},
  };
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  for (const Case& c : kCases) {
    const std::optional<FormulaError> error = expander.Expand(c.formula, keys);
    ASSERT_TRUE(error.has_value()) << c.formula << " -> " << Captions(keys);
    EXPECT_EQ(error->kind, c.kind) << c.formula;
    EXPECT_EQ(error->position, c.position) << c.formula;
    EXPECT_FALSE(FormulaErrorText(error->kind).empty());
  }
}

// Formulas as people write them: every Unicode space around the text, blanks
// around a hydrate dot, the other dots, subscript digits.
TEST(FormulaExpansionTest, FormulasAsPeopleWriteThemExpandAsTheirPlainForm) {
  constexpr Expansion kCases[] = {
      {" H2O ", "H 2 O"},
      {"\t\r\nH2O\n", "H 2 O"},
      {"\u00A0H2O\u00A0", "H 2 O"},
      {"\u2003\u3000H2O\u202F\u2009", "H 2 O"},
      {"   ", ""},
      {"\u00A0", ""},
      {"CuSO4 \u00B7 5H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4\u00A0.\u00A05H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4 * 5H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4\u20225H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4\u22C55H2O", "Cu S O 4 H 1 0 O 5"},
      {"CuSO4 \u2219 5H2O", "Cu S O 4 H 1 0 O 5"},
      {"H\u2082O", "H 2 O"},
      {"C\u2086H\u2081\u2082O\u2086", "C 6 H 1 2 O 6"},
      {"Ca(OH)\u2082", "Ca O 2 H 2"},
      {"Al\u2082(SO\u2084)\u2083", "Al 2 S 3 O 1 2"},
      {"CuSO\u2084\u00B75H\u2082O", "Cu S O 4 H 1 0 O 5"},
  };
  ExpectExpansions(kCases);
}

// ASCII bytes take a short cut past the decoding: the blanks must still be
// exactly Unicode's White_Space characters, of one byte or more, and nothing
// else, whatever follows them.
TEST(FormulaExpansionTest, BlanksAreExactlyTheWhiteSpaceCharacters) {
  constexpr char32_t kWhiteSpace[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,
                                      0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                      0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                      0x2029, 0x202F, 0x205F, 0x3000};
  std::size_t wrong = 0;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) {
      continue;
    }
    std::string text;
    AppendUtf8(text, code);
    const std::size_t length = text.size();
    text += '.';
    const bool blank =
        std::find(std::begin(kWhiteSpace), std::end(kWhiteSpace), code) != std::end(kWhiteSpace);
    if (IsWhiteSpace(code) != blank || BlankLength(text, 0) != (blank ? length : 0)) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(code);
      if (++wrong == 10) {
        return;
      }
    }
  }
}

// Positions count from the text as given, blanks before it included, so a
// mark under the text lands on the character.
TEST(FormulaExpansionTest, PositionsCountTheBlanksBeforeTheFormula) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  const std::optional<FormulaError> error = expander.Expand("\u00A0 Ca(OH", keys);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, FormulaErrorKind::kUnclosedGroup);
  EXPECT_EQ(error->position, 5u);
}

// A text far longer than the display is read only until nothing more could
// fit; what follows cannot make it fit.
TEST(FormulaExpansionTest, ReadingStopsOnceNothingMoreFitsTheDisplay) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  const std::optional<FormulaError> error =
      expander.Expand(std::string(1'000'000, 'H') + "(", keys);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, FormulaErrorKind::kTooLongForDisplay);
  EXPECT_EQ(error->position, 256u);
  // Keys already on the display count against the 255 characters.
  EXPECT_FALSE(expander.Expand("H2O", keys, 252).has_value());
  const std::optional<FormulaError> past = expander.Expand("H2O", keys, 253);
  ASSERT_TRUE(past.has_value());
  EXPECT_EQ(past->position, 3u);
}

TEST(FormulaExpansionTest, PositionsCountCharactersAndOffsetsBytes) {
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  const std::optional<FormulaError> error = expander.Expand("CuSO4·5H2O·x", keys);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, FormulaErrorKind::kUnknownCharacter);
  EXPECT_EQ(error->position, 12u);
  EXPECT_EQ(error->offset, 13u);
}

// The keyed text must fit in the display's 255 characters: the error names
// the first written character whose keys no longer fit.
TEST(FormulaExpansionTest, ExpansionPastTheDisplayPointsAtTheFirstCharacterThatDoesNotFit) {
  struct Case {
    std::string formula;
    std::size_t position;
  };
  const Case kCases[] = {
      {std::string(256, 'C'), 256},
      {std::string(300, 'C'), 256},
      {std::string(253, 'C') + "H12", 256},     // "1" fits, "2" does not
      {std::string(254, 'C') + "Cl", 255},      // a symbol that would show only in part
      {std::string(250, 'C') + "(OH)12", 253},  // O 1 2 H 1 2: H's keys do not fit
      {std::string(253, 'C') + "(H5)10", 256},  // H 5 0: the written count
      {std::string(254, 'C') + "H05", 256},     // H 5: the count as written
  };
  FormulaExpander expander;
  std::vector<const CalculatorKey*> keys;
  EXPECT_FALSE(expander.Expand(std::string(255, 'C'), keys).has_value());
  EXPECT_FALSE(expander.Expand(std::string(252, 'C') + "H12", keys).has_value());
  for (const Case& c : kCases) {
    const std::optional<FormulaError> error = expander.Expand(c.formula, keys);
    ASSERT_TRUE(error.has_value()) << c.formula.size();
    EXPECT_EQ(error->kind, FormulaErrorKind::kTooLongForDisplay);
    EXPECT_EQ(error->position, c.position) << c.formula.substr(250);
  }
}

}  // namespace
}  // namespace pesolab

namespace pesolab {
namespace {

// Plain formulas take a one-pass path; inside brackets of count 1 the same
// formula takes the full one, and both must key the same.
TEST(FormulaExpansionTest, PlainFormulasKeyAsTheFullExpansionKeysThem) {
  std::mt19937 random(7);
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto elements = ElementTable();
  FormulaExpander expander;
  std::vector<const CalculatorKey*> plain;
  std::vector<const CalculatorKey*> grouped;
  for (int i = 0; i < 2000; ++i) {
    std::string formula;
    const int terms = between(1, 40);
    for (int t = 0; t < terms; ++t) {
      formula += elements[static_cast<std::size_t>(between(0, 57))].symbol;
      if (between(0, 1) == 0) {
        formula += std::to_string(between(1, between(0, 3) == 0 ? 99999 : 12));
      }
    }
    const std::optional<FormulaError> plainError = expander.Expand(formula, plain);
    const std::optional<FormulaError> groupedError = expander.Expand("(" + formula + ")", grouped);
    ASSERT_EQ(plainError.has_value(), groupedError.has_value()) << formula;
    if (!plainError) {
      EXPECT_EQ(Captions(plain), Captions(grouped)) << formula;
    } else {
      EXPECT_EQ(plainError->kind, FormulaErrorKind::kTooLongForDisplay);
      EXPECT_EQ(plainError->position + 1, groupedError->position) << formula;
    }
  }
}

}  // namespace
}  // namespace pesolab
