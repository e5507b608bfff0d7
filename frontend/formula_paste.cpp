#include "frontend/formula_paste.h"

#include <algorithm>
#include <vector>

#include "formula/formula_expansion.h"
#include "numbers/short_string.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace pesolab {
namespace {

struct CodePoint {
  char32_t value;
  std::string_view bytes;
};

// The code points of text, bytes as they show; a byte that starts no
// well-formed character becomes one U+FFFD.
std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char decoded = DecodeUtf8CharOrReplacement(text, at);
    points.push_back({decoded.code, Utf8CharBytes(text, at, decoded)});
    at += decoded.length;
  }
  return points;
}

bool IsSurroundingBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// Subscript digits are the digits of a formula written out.
char32_t WithSubscriptAsDigit(char32_t c) {
  if (c >= U'\u2080' && c <= U'\u2089') {
    return U'0' + (c - U'\u2080');
  }
  return c;
}

// Brackets, the hydrate separators and a leading coefficient belong to the
// written grammar of formulas, which the keys cannot type one by one.
bool IsGroupFormula(const std::vector<CodePoint>& points, std::size_t begin, std::size_t end) {
  if (begin < end && IsAsciiDigit(WithSubscriptAsDigit(points[begin].value))) {
    return true;
  }
  return std::any_of(points.begin() + static_cast<std::ptrdiff_t>(begin),
                     points.begin() + static_cast<std::ptrdiff_t>(end), [](const CodePoint& p) {
                       return p.value == U'(' || p.value == U')' || p.value == U'[' ||
                              p.value == U']' || p.value == U'\u00B7' || p.value == U'.' ||
                              p.value == U'*';
                     });
}

PasteResult Stopped(PasteResult result, std::size_t index, const CodePoint& point) {
  result.stop = PasteResult::Stop{index + 1, std::string(point.bytes)};
  return result;
}

// All or nothing: the formula is expanded into its keys as the command-line
// driver does, and pressed only when the whole expansion is sound and fits
// the display after what is keyed already.
PasteResult PasteGroupFormula(TypedInput& input, const Platform& platform,
                              const std::vector<CodePoint>& points, std::size_t begin,
                              std::size_t end) {
  // One character for each code point, so the expander's positions are ours.
  std::string formula;
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t typed = WithSubscriptAsDigit(points[i].value);
    if (typed != points[i].value) {
      formula += static_cast<char>(typed);
    } else {
      formula += points[i].bytes;
    }
  }
  std::vector<const CalculatorKey*> keys;
  FormulaExpander expander;
  PasteResult result;
  if (const std::optional<FormulaError> error = expander.Expand(formula, keys)) {
    const std::size_t at = std::min(begin + error->position - 1, end - 1);
    return Stopped(result, at, points[at]);
  }
  std::size_t shown = platform.DisplayText().size();
  for (const CalculatorKey* key : keys) {
    shown += key->caption.size();
  }
  if (shown > kShortStringMax) {
    return Stopped(result, begin, points[begin]);
  }
  for (const CalculatorKey* key : keys) {
    if (input.Press(*key).effect != TypedEffect::kBeep) {
      result.lastKey = key;
    }
  }
  return result;
}

}  // namespace

PasteResult PasteFormula(TypedInput& input, const Platform& platform, std::string_view utf8Text) {
  const std::vector<CodePoint> points = Decode(utf8Text);
  std::size_t begin = 0;
  std::size_t end = points.size();
  while (begin < end && IsSurroundingBlank(points[begin].value)) {
    ++begin;
  }
  while (end > begin && IsSurroundingBlank(points[end - 1].value)) {
    --end;
  }

  if (IsGroupFormula(points, begin, end)) {
    return PasteGroupFormula(input, platform, points, begin, end);
  }
  PasteResult result;
  // A stopped paste leaves no letter waiting for the next typed one.
  auto stop = [&](std::size_t at) {
    if (input.IsWaiting()) {
      input.Backspace();
    }
    return Stopped(result, at, points[at]);
  };
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = WithSubscriptAsDigit(points[i].value);
    if (IsAsciiDigit(c) && platform.DisplayText().empty()) {
      return stop(i);
    }
    const TypedResult typed = input.Type(c);
    if (typed.effect == TypedEffect::kBeep) {
      return stop(i);
    }
    if (typed.key != nullptr) {
      result.lastKey = typed.key;
    }
  }
  if (input.IsWaiting() && end > begin) {
    return stop(end - 1);
  }
  return result;
}

std::string PasteStopMessage(const PasteResult::Stop& stop) {
  return "Colagem interrompida no caractere " + std::to_string(stop.position) + ": \"" +
         stop.character + "\".";
}

}  // namespace pesolab
