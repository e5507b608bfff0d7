#include "calc/formula_paste.h"

#include <vector>

namespace pesolab {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

struct CodePoint {
  char32_t value;
  std::string_view bytes;
};

// The code points of text; a byte that starts no valid character becomes
// one U+FFFD of that byte.
std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
      if ((next & 0xC0) != 0x80) {
        length = 0;
        break;
      }
      value = (value << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool outOfRange = value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF);
    if (length == 0 || overlong || outOfRange) {
      points.push_back({kReplacement, text.substr(at, 1)});
      ++at;
      continue;
    }
    points.push_back({value, text.substr(at, length)});
    at += length;
  }
  return points;
}

bool IsSurroundingBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// Subscript digits are the digits of a formula written out.
char32_t Typed(char32_t c) {
  if (c >= U'\u2080' && c <= U'\u2089') {
    return U'0' + (c - U'\u2080');
  }
  return c;
}

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

PasteResult Stopped(PasteResult result, std::size_t index, const CodePoint& point) {
  std::string shown(point.value == kReplacement ? std::string_view("\uFFFD") : point.bytes);
  result.stop = PasteResult::Stop{index + 1, std::move(shown)};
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

  PasteResult result;
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = Typed(points[i].value);
    if (IsDigit(c) && !input.IsWaiting() && platform.DisplayText().empty()) {
      return Stopped(result, i, points[i]);
    }
    const TypedResult typed = input.Type(c);
    if (typed.effect == TypedEffect::kBeep) {
      return Stopped(result, i, points[i]);
    }
    if (typed.key != nullptr) {
      result.lastKey = typed.key;
    }
  }
  if (input.IsWaiting() && end > begin) {
    input.Backspace();
    return Stopped(result, end - 1, points[end - 1]);
  }
  return result;
}

std::string PasteStopMessage(const PasteResult::Stop& stop) {
  return "Colagem interrompida no caractere " + std::to_string(stop.position) + ": \"" +
         stop.character + "\".";
}

}  // namespace pesolab
