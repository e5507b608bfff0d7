#include "cli/key_names.h"

namespace pesolab {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Whether two texts are equal once runs of blanks are taken as one blank and
// blanks at either end are dropped.
bool SameWithBlanksFolded(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  const auto skipBlanks = [](std::string_view s, std::size_t& at) {
    bool skipped = false;
    while (at < s.size() && IsBlank(s[at])) {
      ++at;
      skipped = true;
    }
    return skipped;
  };
  skipBlanks(a, i);
  skipBlanks(b, j);
  while (i < a.size() && j < b.size()) {
    const bool blankA = skipBlanks(a, i);
    const bool blankB = skipBlanks(b, j);
    if (blankA != blankB) {
      return false;
    }
    if (i == a.size() || j == b.size()) {
      break;
    }
    if (a[i] != b[j]) {
      return false;
    }
    ++i;
    ++j;
  }
  skipBlanks(a, i);
  skipBlanks(b, j);
  return i == a.size() && j == b.size();
}

}  // namespace

const CalculatorKey* FindKeyByName(std::string_view name) {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.control == name || SameWithBlanksFolded(key.caption, name)) {
      return &key;
    }
  }
  return nullptr;
}

}  // namespace pesolab
