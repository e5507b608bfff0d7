#include "numbers/system_decimal_mark.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <windows.h>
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

constexpr char kDefaultMark = '.';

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

// The one code point of a UTF-8 text, or -1 when there is not exactly one
// well-formed code point.
long SingleUtf8CodePoint(std::string_view text) {
  if (text.empty()) {
    return -1;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  long codePoint = 0;
  if (lead < 0x80) {
    length = 1;
    codePoint = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return -1;
  }
  if (text.size() != length) {
    return -1;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return -1;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return codePoint;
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

char DecimalMarkFromLocaleText(std::string_view separator, std::string_view codeset) {
  if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 0x80) {
    return separator[0];  // ASCII reads the same in every locale encoding
  }
  const std::string name = NormalizedCodeset(codeset);
  if (name == "utf8") {
    const long codePoint = SingleUtf8CodePoint(separator);
    return codePoint >= 0 && codePoint <= 0xFF ? static_cast<char>(codePoint) : kDefaultMark;
  }
  if (name == "iso88591" && separator.size() == 1) {
    return separator[0];
  }
  return kDefaultMark;
}

char SystemDecimalMark() {
  return ReadSystemDecimalMark();
}

}  // namespace pesolab
