// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/json_string.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

TEST(JsonStringTest, EscapesOnlyQuotesBackslashesAndControls) {
  struct Case {
    std::string_view latin1;
    std::string_view json;
  };
  constexpr Case kCases[] = {
      {"", R"("")"},
      {"18.0148000000 g/mol", R"("18.0148000000 g/mol")"},
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string_view("\0\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
      // Latin-1 letters come out as UTF-8; the C1 controls are escaped.
      {"Cl\xEDque", "\"Cl\xC3\xADque\""},
      {"\x80\x9f\xa0\xff", "\"\\u0080\\u009f\xC2\xA0\xC3\xBF\""},
  };
  for (const Case& c : kCases) {
    std::string out;
    AppendLatin1AsJsonString(out, c.latin1);
    EXPECT_EQ(out, c.json);
  }
}

// Whatever bytes come in (an argument is any bytes), the JSON text that goes
// out is UTF-8: a byte that starts no character becomes U+FFFD.
TEST(JsonStringTest, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string_view utf8;
    std::string_view json;
  };
  constexpr Case kCases[] = {
      {"b\x80\xa2N", "\"b\xEF\xBF\xBD\xEF\xBF\xBDN\""},
      {"H\xC3", "\"H\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC2\x85 \xE2\x80\xAE", "\"\\u0085 \xE2\x80\xAE\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const Case& c : kCases) {
    std::string out;
    AppendJsonString(out, c.utf8);
    EXPECT_EQ(out, c.json) << c.utf8;
  }
}

}  // namespace
}  // namespace pesolab
