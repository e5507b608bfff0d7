/*
 * Feeds pasted UTF-8 text to a TypedInput one character at a time and stops at the first one
 * refused. Decode splits the text beforehand, so a stop's position counts characters, not bytes.
 * PasteFormula skips outer blanks by index alone, so leading ones still count in that position.
 */
#include "calc/formula_paste.h"

#include <vector>

#include "numbers/text_encoding.h"

namespace pesolab {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

struct CodePoint {
  char32_t value;
  std::string_view bytes;
};

// The code points of text; a byte that starts no well-formed character
// becomes one U+FFFD of that byte.
std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  std::size_t at = 0;
  while (at < text.size()) {
    const Utf8Char decoded = DecodeUtf8Char(text, at);
    if (decoded.length == 0) {
      points.push_back({kReplacement, text.substr(at, 1)});
      ++at;
      continue;
    }
    points.push_back({decoded.code, text.substr(at, decoded.length)});
    at += decoded.length;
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
  // A malformed byte is shown as U+FFFD, which keeps the message valid UTF-8.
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
    // A digit cannot open a formula: on an empty display, "2H" stops at character 1 before Type
    // sees it.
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
  // The text ran out while the input still waits, so its last character is the stop. With only
  // blanks pasted, end equals begin and an earlier wait is left alone.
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
