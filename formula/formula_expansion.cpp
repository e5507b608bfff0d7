#include "formula/formula_expansion.h"

#include <array>

#include "numbers/short_string.h"
#include "text/latin1_literal.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

constexpr std::uint64_t kMaxCount = 9'999'999'999'999;  // 13 digits

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsSmall(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "·" in UTF-8.
constexpr std::string_view kMiddleDot = "\xC2\xB7";

// Length of the separator at text[at], or 0.
std::size_t SeparatorLength(std::string_view text, std::size_t at) {
  if (text[at] == '.' || text[at] == '*') {
    return 1;
  }
  return text.substr(at).starts_with(kMiddleDot) ? kMiddleDot.size() : 0;
}

// Characters (UTF-8 lead bytes) before offset, plus one.
std::size_t PositionOf(std::string_view text, std::size_t offset) {
  std::size_t position = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++position;
    }
  }
  return position;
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

std::string_view FormulaErrorText(FormulaErrorKind kind) {
  switch (kind) {
    case FormulaErrorKind::kNotUtf8:
      return "o texto não é UTF-8 válido"_latin1;
    case FormulaErrorKind::kUnknownCharacter:
      return "não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *)"_latin1;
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
// first error in reading order.
class FormulaExpander::Scan {
 public:
  Scan(const FormulaExpander& expander, std::string_view text, std::vector<Term>& terms,
       std::vector<OpenGroup>& groups)
      : expander_(expander), text_(text), terms_(terms), groups_(groups) {}

  std::optional<FormulaError> Run() {
    terms_.clear();
    groups_.clear();
    if (text_.empty()) {
      return std::nullopt;
    }
    for (;;) {
      if (auto error = Part()) {
        return error;
      }
      if (at_ == text_.size()) {
        return std::nullopt;
      }
      // Part() stops only at the end or at a separator outside any group.
      const std::size_t separatorAt = at_;
      at_ += SeparatorLength(text_, at_);
      if (at_ == text_.size()) {
        return Error(FormulaErrorKind::kSeparatorAtEnd, separatorAt);
      }
      if (SeparatorLength(text_, at_) != 0) {
        return Error(FormulaErrorKind::kDoubledSeparator, at_);
      }
    }
  }

 private:
  struct Number {
    std::uint64_t value;
    std::size_t offset;
    std::size_t length;  // 0: none written
  };

  std::optional<FormulaError> Part() {
    const std::size_t partStart = at_;
    if (SeparatorLength(text_, at_) != 0) {
      return Error(FormulaErrorKind::kSeparatorAtStart, at_);
    }
    Number coefficient{1, at_, 0};
    if (auto error = ReadNumber(coefficient)) {
      return error;
    }
    const std::size_t firstTerm = terms_.size();
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (IsCapital(c)) {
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
      } else if (IsDigit(c)) {
        return Error(FormulaErrorKind::kMisplacedNumber, at_);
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

  std::optional<FormulaError> Element() {
    const std::size_t symbolAt = at_;
    const CalculatorKey* key = expander_.ReadSymbol(text_, at_);
    if (key == nullptr) {
      return Error(FormulaErrorKind::kUnknownCharacter, symbolAt);
    }
    Number count{1, symbolAt, 0};
    if (auto error = ReadNumber(count)) {
      return error;
    }
    terms_.push_back({key, count.value, symbolAt, count.offset, count.length, false});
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
    Number count{1, at_, 0};
    if (auto error = ReadNumber(count)) {
      return error;
    }
    return Multiply(group.firstTerm, count);
  }

  // Digits at the current place, if any, into number.
  std::optional<FormulaError> ReadNumber(Number& number) {
    const std::size_t start = at_;
    std::uint64_t value = 0;
    while (at_ < text_.size() && IsDigit(text_[at_])) {
      if (at_ - start == kMaxCountDigits) {
        return Error(FormulaErrorKind::kCountTooLong, at_);
      }
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
      ++at_;
    }
    if (at_ == start) {
      return std::nullopt;
    }
    if (value == 0) {
      return Error(FormulaErrorKind::kZeroCount, start);
    }
    number = {value, start, at_ - start};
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

  FormulaError Error(FormulaErrorKind kind, std::size_t offset) const {
    return {kind, offset, PositionOf(text_, offset)};
  }

  const FormulaExpander& expander_;
  std::string_view text_;
  std::vector<Term>& terms_;
  std::vector<OpenGroup>& groups_;
  std::size_t at_ = 0;
};

FormulaExpander::FormulaExpander() {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kDigit) {
      digits_[key.digit - '0'] = &key;
    } else if (key.kind == KeyKind::kElement) {
      const std::string_view symbol = key.element->symbol;
      const std::size_t second = symbol.size() == 2 ? symbol[1] - 'a' : kNoSecondLetter;
      symbols_[symbol[0] - 'A'][second] = &key;
    }
  }
}

const CalculatorKey* FormulaExpander::ReadSymbol(std::string_view text, std::size_t& at) const {
  const auto& withCapital = symbols_[text[at] - 'A'];
  const CalculatorKey* key = nullptr;
  if (at + 1 < text.size() && IsSmall(text[at + 1])) {
    key = withCapital[text[at + 1] - 'a'];
  }
  if (key != nullptr) {
    at += 2;
    return key;
  }
  key = withCapital[kNoSecondLetter];
  if (key != nullptr) {
    ++at;
  }
  return key;
}

bool FormulaExpander::ExpandPlain(std::string_view formula,
                                  std::vector<const CalculatorKey*>& keys) const {
  std::size_t displayed = 0;
  for (std::size_t at = 0; at < formula.size();) {
    if (!IsCapital(formula[at])) {
      return false;
    }
    const CalculatorKey* key = ReadSymbol(formula, at);
    if (key == nullptr) {
      return false;
    }
    keys.push_back(key);
    const std::size_t countAt = at;
    while (at < formula.size() && IsDigit(formula[at])) {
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
                                                    std::vector<const CalculatorKey*>& keys) {
  keys.clear();
  // Most formulas are plain element symbols and counts: one pass.
  if (ExpandPlain(formula, keys)) {
    return std::nullopt;
  }
  keys.clear();
  if (auto error = Scan(*this, formula, terms_, groups_).Run()) {
    return error;
  }
  return EmitKeys(formula, keys);
}

std::optional<FormulaError> FormulaExpander::EmitKeys(
    std::string_view formula, std::vector<const CalculatorKey*>& keys) const {
  std::size_t displayed = 0;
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
        return tooLong(asWritten ? term.countOffset + i : term.countOffset);
      }
      keys.push_back(digits_[digits[i] - '0']);
    }
  }
  return std::nullopt;
}

}  // namespace pesolab
