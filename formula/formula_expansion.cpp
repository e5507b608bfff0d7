// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_expansion.h"

#include <array>

#include "formula/element_symbols.h"
#include "numbers/short_string.h"
#include "text/ascii.h"
#include "text/latin1_literal.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

constexpr std::uint64_t kMaxCount = 9'999'999'999'999;  // 13 digits

// The hydrate dots people write besides "." and "*": the middle dot, the
// bullet, the dot operator and the bullet operator.
constexpr std::string_view kDots[] = {"\xC2\xB7", "\xE2\x80\xA2", "\xE2\x8B\x85", "\xE2\x88\x99"};

// Length of the dot of more than one byte that rest starts with, or 0. Out
// of line, so that SeparatorLength stays small enough to inline.
[[gnu::noinline]] std::size_t DotLength(std::string_view rest) {
  for (const std::string_view dot : kDots) {
    if (rest.starts_with(dot)) {
      return dot.size();
    }
  }
  return 0;
}

// Length of the separator at text[at], or 0.
std::size_t SeparatorLength(std::string_view text, std::size_t at) {
  // Every other dot takes more than one byte: an ASCII byte is "." or "*" or none.
  if (IsAscii(text[at])) {
    return text[at] == '.' || text[at] == '*' ? 1 : 0;
  }
  return DotLength(text.substr(at));
}

// BlankLength for a character of more than one byte. Out of line, so that
// BlankLength stays small enough to inline.
[[gnu::noinline]] std::size_t DecodedBlankLength(std::string_view text, std::size_t at) {
  const Utf8Char decoded = DecodeUtf8Char(text, at);
  return decoded.length != 0 && IsWhiteSpace(decoded.code) ? decoded.length : 0;
}

constexpr std::size_t kSubscriptLength = 3;

// The character before text[end] starts at the returned offset.
std::size_t PreviousCharacter(std::string_view text, std::size_t end) {
  std::size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && end - at < 4) {
    --at;
  }
  return at;
}

std::size_t DecimalDigits(std::uint64_t value) {
  std::size_t digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

int SubscriptDigitAt(std::string_view text, std::size_t at) {
  if (at + 2 < text.size() && text[at] == '\xE2' && text[at + 1] == '\x82') {
    const auto last = static_cast<unsigned char>(text[at + 2]);
    if (last >= 0x80 && last <= 0x89) {
      return last - 0x80;
    }
  }
  return -1;
}

std::size_t PositionOf(std::string_view text, std::size_t offset) {
  std::size_t position = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++position;
    }
  }
  return position;
}

std::size_t BlankLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) {
    return 0;
  }
  // Most characters are ASCII: no decoding for them.
  if (IsAscii(text[at])) {
    return IsAsciiWhiteSpace(text[at]) ? 1 : 0;
  }
  return DecodedBlankLength(text, at);
}

std::string_view FormulaErrorText(FormulaErrorKind kind) {
  switch (kind) {
    case FormulaErrorKind::kNotUtf8:
      return "o texto não é UTF-8 válido"_latin1;
    case FormulaErrorKind::kUnknownCharacter:
      return "não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *)"_latin1;
    case FormulaErrorKind::kElementNotOnKeys:
      return "não está entre os 58 elementos do programa"_latin1;
    case FormulaErrorKind::kMisplacedNumber:
      return "um número vem depois de um elemento ou de um grupo, ou no começo de uma parte"_latin1;
    case FormulaErrorKind::kZeroCount:
      return "número zero (as teclas o contariam como 1)"_latin1;
    case FormulaErrorKind::kCountTooLong:
      return "número com mais de 13 algarismos"_latin1;
    case FormulaErrorKind::kCountTooLarge:
      return "este número leva a contagem de um elemento a mais de 13 algarismos"_latin1;
    case FormulaErrorKind::kTooLongForDisplay:
      return "a fórmula digitada nas teclas passa dos 255 caracteres do visor"_latin1;
    case FormulaErrorKind::kUnclosedGroup:
      return "grupo aberto e não fechado"_latin1;
    case FormulaErrorKind::kUnopenedGroup:
      return "fecha um grupo que não foi aberto"_latin1;
    case FormulaErrorKind::kMismatchedBracket:
      return "fecha o grupo com outro sinal: ( fecha com ) e [ com ]"_latin1;
    case FormulaErrorKind::kEmptyGroup:
      return "grupo vazio"_latin1;
    case FormulaErrorKind::kSeparatorInGroup:
      return "separador dentro de um grupo"_latin1;
    case FormulaErrorKind::kSeparatorAtStart:
      return "separador no começo da fórmula"_latin1;
    case FormulaErrorKind::kSeparatorAtEnd:
      return "separador no fim da fórmula"_latin1;
    case FormulaErrorKind::kDoubledSeparator:
      return "dois separadores seguidos"_latin1;
    case FormulaErrorKind::kPartWithoutElement:
      return "coeficiente sem elemento depois dele"_latin1;
  }
  return {};
}

// One pass over the text: the terms with their counts multiplied out, or the
// first error in reading order. Reading ends early once the terms read, with
// no group open, could no longer fit the display whatever follows.
class FormulaExpander::Scan {
 public:
  Scan(const FormulaExpander& expander, std::string_view text, std::size_t begin,
       std::vector<Term>& terms, std::vector<OpenGroup>& groups)
      : expander_(expander), text_(text), terms_(terms), groups_(groups), at_(begin) {}

  std::optional<FormulaError> Run() {
    std::optional<FormulaError> error = Read();
    if (error) {
      error->position = PositionOf(text_, error->offset);
    }
    return error;
  }

 private:
  std::optional<FormulaError> Read() {
    terms_.clear();
    groups_.clear();
    if (at_ == text_.size()) {
      return std::nullopt;
    }
    for (;;) {
      if (auto error = Part()) {
        return error;
      }
      if (at_ == text_.size() || full_) {
        return std::nullopt;
      }
      // Part() stops only at the end or at a separator outside any group.
      const std::size_t separatorAt = at_;
      at_ += SeparatorLength(text_, at_);
      SkipBlanks();
      if (at_ == text_.size()) {
        return Error(FormulaErrorKind::kSeparatorAtEnd, separatorAt);
      }
      if (SeparatorLength(text_, at_) != 0) {
        return Error(FormulaErrorKind::kDoubledSeparator, at_);
      }
    }
  }

  struct Number {
    std::uint64_t value;
    std::size_t offset;
    std::size_t length;  // in digits; 0: none written
    std::size_t stride;  // bytes a digit takes
  };

  void SkipBlanks() {
    while (std::size_t length = BlankLength(text_, at_)) {
      at_ += length;
    }
  }

  std::optional<FormulaError> Part() {
    const std::size_t partStart = at_;
    if (SeparatorLength(text_, at_) != 0) {
      return Error(FormulaErrorKind::kSeparatorAtStart, at_);
    }
    Number coefficient{1, at_, 0, 1};
    if (auto error = ReadNumber(coefficient, false)) {
      return error;
    }
    const std::size_t firstTerm = terms_.size();
    while (at_ < text_.size() && !full_) {
      const char c = text_[at_];
      if (IsAsciiUpper(c)) {
        if (auto error = Element()) {
          return error;
        }
      } else if (c == '(' || c == '[') {
        groups_.push_back({c == '(' ? ')' : ']', at_, terms_.size()});
        ++at_;
      } else if (c == ')' || c == ']') {
        if (auto error = CloseGroup()) {
          return error;
        }
      } else if (SeparatorLength(text_, at_) != 0) {
        if (!groups_.empty()) {
          return Error(FormulaErrorKind::kSeparatorInGroup, at_);
        }
        break;
      } else if (IsAsciiDigit(c) || SubscriptDigitAt(text_, at_) >= 0) {
        return Error(FormulaErrorKind::kMisplacedNumber, at_);
      } else if (BlankLength(text_, at_) != 0 && BlanksBeforeSeparator()) {
        continue;
      } else {
        return Error(DecodeUtf8Char(text_, at_).length != 0 ? FormulaErrorKind::kUnknownCharacter
                                                            : FormulaErrorKind::kNotUtf8,
                     at_);
      }
    }
    if (!groups_.empty()) {
      return Error(FormulaErrorKind::kUnclosedGroup, groups_.back().offset);
    }
    if (terms_.size() == firstTerm) {
      return Error(coefficient.length != 0 ? FormulaErrorKind::kPartWithoutElement
                                           : FormulaErrorKind::kSeparatorAtStart,
                   coefficient.length != 0 ? coefficient.offset : partStart);
    }
    return Multiply(firstTerm, coefficient);
  }

  // Blanks are allowed only around a separator: true, past them, when one
  // follows.
  bool BlanksBeforeSeparator() {
    std::size_t after = at_;
    while (std::size_t length = BlankLength(text_, after)) {
      after += length;
    }
    if (after == text_.size() || SeparatorLength(text_, after) == 0) {
      return false;
    }
    at_ = after;
    return true;
  }

  std::optional<FormulaError> Element() {
    const std::size_t symbolAt = at_;
    const CalculatorKey* key = expander_.ReadSymbol(text_, at_);
    if (key == nullptr) {
      const bool element = IsElementSymbol(ForeignSymbolAt(text_, symbolAt));
      return Error(
          element ? FormulaErrorKind::kElementNotOnKeys : FormulaErrorKind::kUnknownCharacter,
          symbolAt);
    }
    Number count{1, symbolAt, 0, 1};
    if (auto error = ReadNumber(count, true)) {
      return error;
    }
    terms_.push_back({key, count.value, symbolAt, count.offset, count.length, count.stride, false});
    // Every term shows at least its symbol: past 255 of them with no group
    // open, nothing later can change whether or where the display overflows.
    full_ = terms_.size() > kShortStringMax && groups_.empty();
    return std::nullopt;
  }

  std::optional<FormulaError> CloseGroup() {
    const char closer = text_[at_];
    if (groups_.empty()) {
      return Error(FormulaErrorKind::kUnopenedGroup, at_);
    }
    const OpenGroup group = groups_.back();
    if (group.closer != closer) {
      return Error(FormulaErrorKind::kMismatchedBracket, at_);
    }
    if (terms_.size() == group.firstTerm) {
      return Error(FormulaErrorKind::kEmptyGroup, group.offset);
    }
    groups_.pop_back();
    ++at_;
    Number count{1, at_, 0, 1};
    if (auto error = ReadNumber(count, true)) {
      return error;
    }
    return Multiply(group.firstTerm, count);
  }

  // The digit at text[at], of the kind given by stride (1: ASCII, 3:
  // subscript), or -1.
  int DigitAt(std::size_t at, std::size_t stride) const {
    if (stride == kSubscriptLength) {
      return SubscriptDigitAt(text_, at);
    }
    return at < text_.size() && IsAsciiDigit(text_[at]) ? text_[at] - '0' : -1;
  }

  // Digits at the current place, if any, into number; subscripts only where
  // they may stand (a count).
  std::optional<FormulaError> ReadNumber(Number& number, bool subscripts) {
    // Most places hold no number: their first byte tells, with no decoding.
    if (at_ == text_.size()) {
      return std::nullopt;
    }
    if (IsAsciiDigit(text_[at_])) {
      return ReadDigits(number, 1);
    }
    if (subscripts && !IsAscii(text_[at_]) && SubscriptDigitAt(text_, at_) >= 0) {
      return ReadDigits(number, kSubscriptLength);
    }
    return std::nullopt;
  }

  // The digits of one kind (stride as in DigitAt) from the current place, at
  // least one, into number.
  std::optional<FormulaError> ReadDigits(Number& number, std::size_t stride) {
    const std::size_t start = at_;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (int digit = DigitAt(at_, stride); digit >= 0; digit = DigitAt(at_, stride)) {
      if (digits == kMaxCountDigits) {
        return Error(FormulaErrorKind::kCountTooLong, at_);
      }
      value = value * 10 + static_cast<std::uint64_t>(digit);
      ++digits;
      at_ += stride;
    }
    if (value == 0) {
      return Error(FormulaErrorKind::kZeroCount, start);
    }
    number = {value, start, digits, stride};
    return std::nullopt;
  }

  std::optional<FormulaError> Multiply(std::size_t firstTerm, const Number& by) {
    if (by.value == 1) {
      return std::nullopt;
    }
    for (std::size_t i = firstTerm; i < terms_.size(); ++i) {
      Term& term = terms_[i];
      if (term.count > kMaxCount / by.value) {
        return Error(FormulaErrorKind::kCountTooLarge, by.offset);
      }
      term.count *= by.value;
      term.multiplied = true;
    }
    return std::nullopt;
  }

  // The position is counted once, by Run(), for the one error that ends the
  // scan: counting at each of the many places that may fail would make every
  // step of reading bigger, and slower, for a case that happens once.
  static FormulaError Error(FormulaErrorKind kind, std::size_t offset) { return {kind, offset, 0}; }

  const FormulaExpander& expander_;
  std::string_view text_;
  std::vector<Term>& terms_;
  std::vector<OpenGroup>& groups_;
  std::size_t at_;
  bool full_ = false;
};

std::string_view ForeignSymbolAt(std::string_view text, std::size_t offset) {
  if (offset + 1 < text.size() && IsAsciiLower(text[offset + 1]) &&
      IsElementSymbol(text.substr(offset, 2))) {
    return text.substr(offset, 2);
  }
  return text.substr(offset, 1);
}

FormulaExpander::FormulaExpander(MassTable table) {
  const auto addElement = [this](const CalculatorKey& key) {
    const std::string_view symbol = key.element->symbol;
    const std::size_t second = symbol.size() == 2 ? symbol[1] - 'a' : kNoSecondLetter;
    symbols_[symbol[0] - 'A'][second] = &key;
  };
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kDigit) {
      digits_[key.digit - '0'] = &key;
    } else if (key.kind == KeyKind::kElement && table == MassTable::kProgram) {
      addElement(key);
    }
  }
  if (table == MassTable::kCurrent) {
    for (const CalculatorKey& key : CurrentElementKeys()) {
      addElement(key);
    }
  }
}

inline const CalculatorKey* FormulaExpander::ReadSymbol(std::string_view text,
                                                        std::size_t& at) const {
  const auto& withCapital = symbols_[text[at] - 'A'];
  if (at + 1 < text.size() && IsAsciiLower(text[at + 1])) {
    if (const CalculatorKey* key = withCapital[text[at + 1] - 'a']) {
      at += 2;
      return key;
    }
    // "Ho" is holmium, which no key has: never hydrogen and a stray "o".
    if (IsElementSymbol(text.substr(at, 2))) {
      return nullptr;
    }
  }
  const CalculatorKey* key = withCapital[kNoSecondLetter];
  if (key != nullptr) {
    ++at;
  }
  return key;
}

bool FormulaExpander::ExpandPlain(std::string_view formula, std::vector<const CalculatorKey*>& keys,
                                  std::size_t shownBefore) const {
  std::size_t displayed = shownBefore;
  for (std::size_t at = 0; at < formula.size();) {
    if (!IsAsciiUpper(formula[at])) {
      return false;
    }
    const CalculatorKey* key = ReadSymbol(formula, at);
    if (key == nullptr) {
      return false;
    }
    keys.push_back(key);
    const std::size_t countAt = at;
    while (at < formula.size() && IsAsciiDigit(formula[at])) {
      ++at;
    }
    const std::size_t length = at - countAt;
    // A count of 1 takes no key; zeros, leading zeros and long counts are
    // for the full expansion to key or refuse.
    const bool one = length == 1 && formula[countAt] == '1';
    if (length > kMaxCountDigits || (length > 0 && formula[countAt] == '0')) {
      return false;
    }
    displayed += key->caption.size() + (one ? 0 : length);
    if (displayed > kShortStringMax) {
      return false;
    }
    if (!one) {
      for (std::size_t i = countAt; i < at; ++i) {
        keys.push_back(digits_[formula[i] - '0']);
      }
    }
  }
  return true;
}

std::optional<FormulaError> FormulaExpander::Expand(std::string_view formula,
                                                    std::vector<const CalculatorKey*>& keys,
                                                    std::size_t shownBefore) {
  keys.clear();
  // Most formulas are plain element symbols and counts: one pass.
  if (ExpandPlain(formula, keys, shownBefore)) {
    return std::nullopt;
  }
  keys.clear();
  // Blanks around the text are no part of it; positions still count from
  // the text's first character.
  std::size_t begin = 0;
  while (std::size_t length = BlankLength(formula, begin)) {
    begin += length;
  }
  std::size_t end = formula.size();
  while (end > begin) {
    const std::size_t last = PreviousCharacter(formula, end);
    if (BlankLength(formula, last) != end - last) {
      break;
    }
    end = last;
  }
  const std::string_view text = formula.substr(0, end);
  if (auto error = Scan(*this, text, begin, terms_, groups_).Run()) {
    return error;
  }
  return EmitKeys(text, keys, shownBefore);
}

std::optional<FormulaError> FormulaExpander::EmitKeys(std::string_view formula,
                                                      std::vector<const CalculatorKey*>& keys,
                                                      std::size_t shownBefore) const {
  std::size_t displayed = shownBefore;
  const auto tooLong = [&](std::size_t offset) {
    return FormulaError{FormulaErrorKind::kTooLongForDisplay, offset, PositionOf(formula, offset)};
  };
  for (const Term& term : terms_) {
    displayed += term.element->caption.size();
    if (displayed > kShortStringMax) {
      return tooLong(term.symbolOffset);
    }
    keys.push_back(term.element);
    if (term.count == 1) {
      continue;
    }
    std::array<char, kMaxCountDigits> digits{};
    const std::size_t length = DecimalDigits(term.count);
    std::uint64_t rest = term.count;
    for (std::size_t i = length; i-- > 0;) {
      digits[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    // Digits keyed as written point at themselves; digits worked out from
    // groups or leading zeros point at the count, or the element, they came from.
    const bool asWritten = !term.multiplied && term.countLength == length;
    for (std::size_t i = 0; i < length; ++i) {
      if (++displayed > kShortStringMax) {
        return tooLong(asWritten ? term.countOffset + i * term.countStride : term.countOffset);
      }
      keys.push_back(digits_[digits[i] - '0']);
    }
  }
  return std::nullopt;
}

}  // namespace pesolab
