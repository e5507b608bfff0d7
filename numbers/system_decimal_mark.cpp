// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/system_decimal_mark.h"

#include "numbers/decimal_mark.h"
#include "text/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#define PESOLAB_POSIX_LOCALE 1
#endif

namespace pesolab {
namespace {

constexpr char kDefaultMark = kDefaultDecimalMark;

// "UTF-8", "utf8" and "UTF_8" are the same name.
std::string NormalizedCodeset(std::string_view codeset) {
  std::string name;
  for (const char c : codeset) {
    if (c != '-' && c != '_') {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return name;
}

#if defined(_WIN32)

char ReadSystemDecimalMark() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  // The length counts the terminating null.
  if (length == 2 && separator[0] <= 0xFF) {
    return static_cast<char>(separator[0]);
  }
  return kDefaultMark;
}

#elif defined(__EMSCRIPTEN__)

// Under node the program's environment is node's (the C library's own holds
// made-up values), and the locale's data is ICU's: the same variables, in
// the POSIX order, name the locale, and Intl gives its separator. The code
// point, or 0 for none (no node, the C locale, a name ICU does not know).
// clang-format off
EM_JS(int, NodeLocaleDecimalSeparator, (), {
  if (typeof process !== "object" || !process.env) {
    return 0;
  }
  const env = process.env;
  const name = env.LC_ALL || env.LC_NUMERIC || env.LANG || "";
  const language = name.split(/[.@]/)[0];
  if (language === "" || language === "C" || language === "POSIX") {
    return 0;
  }
  try {
    const parts = new Intl.NumberFormat(language.replace(/_/g, "-")).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal && decimal.value.length === 1 ? decimal.value.charCodeAt(0) : 0;
  } catch (error) {
    return 0;
  }
});
// clang-format on

char ReadSystemDecimalMark() {
  const int code = NodeLocaleDecimalSeparator();
  return code > 0 && code <= 0xFF ? static_cast<char>(code) : kDefaultMark;
}

#elif defined(PESOLAB_POSIX_LOCALE)

// The locale name that decides numbers, in the POSIX order of precedence.
const char* NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') {
      return value;
    }
  }
  return nullptr;
}

// One item of the locale "name", read through a locale object of its own so
// that the process's locale stays as it is.
std::optional<std::string> LocaleItem(const char* name, int categoryMask, nl_item item) {
  const locale_t locale = newlocale(categoryMask, name, locale_t{});
  if (locale == locale_t{}) {
    return std::nullopt;
  }
  const char* value = nl_langinfo_l(item, locale);
  std::optional<std::string> text(value != nullptr ? value : "");
  freelocale(locale);
  return text;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The C locale under its names, built into every C library with "." as its
// mark: no locale file (not even the alias file) needs reading for it.
bool IsCLocale(std::string_view name) {
  if (name == "C" || name == "POSIX") {
    return true;
  }
  return name.starts_with("C.") && NormalizedCodeset(name.substr(2)) == "utf8";
}

char ReadSystemDecimalMark() {
  const char* name = NumericLocaleName();
  if (name == nullptr || IsCLocale(name)) {
    return kDefaultMark;
  }
  const std::optional<std::string> separator = LocaleItem(name, LC_NUMERIC_MASK, RADIXCHAR);
  if (!separator) {
    return kDefaultMark;
  }
  if (IsAscii(*separator)) {
    return DecimalMarkFromLocaleText(*separator, "");
  }
  // Other bytes are in the character set of the same locale name. It comes
  // with the character classes, the costly part to load, so only now.
  const std::optional<std::string> codeset = LocaleItem(name, LC_CTYPE_MASK, CODESET);
  return DecimalMarkFromLocaleText(*separator, codeset.value_or(""));
}

#else

char ReadSystemDecimalMark() {
  return kDefaultMark;
}

#endif

}  // namespace

namespace {

// The separator as one Latin-1 character, before the rule for marks.
char Latin1FromLocaleText(std::string_view separator, std::string_view codeset) {
  if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 0x80) {
    return separator[0];  // ASCII reads the same in every locale encoding
  }
  const std::string name = NormalizedCodeset(codeset);
  if (name == "utf8") {
    const Utf8Char decoded = DecodeUtf8Char(separator, 0);
    const bool single = decoded.length != 0 && decoded.length == separator.size();
    return single && decoded.code <= 0xFF ? static_cast<char>(decoded.code) : kDefaultMark;
  }
  if (name == "iso88591" && separator.size() == 1) {
    return separator[0];
  }
  return kDefaultMark;
}

char UsableOrDefault(char mark) {
  return IsUsableDecimalMark(mark) ? mark : kDefaultMark;
}

}  // namespace

char DecimalMarkFromLocaleText(std::string_view separator, std::string_view codeset) {
  return UsableOrDefault(Latin1FromLocaleText(separator, codeset));
}

char SystemDecimalMark() {
  // Whatever way the system was read, the same rule as for --decimal-mark.
  return UsableOrDefault(ReadSystemDecimalMark());
}

}  // namespace pesolab
