// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator read from the regional settings: its conversion to
// one Latin-1 character, and locales built for the test and named through
// the environment.
#include "numbers/system_decimal_mark.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <bit>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>
#endif

namespace pesolab {
namespace {

TEST(DecimalMarkFromLocaleTextTest, KeepsOnlyASingleLatin1Character) {
  const struct {
    std::string_view separator;
    std::string_view codeset;
    char mark;
  } cases[] = {
      {",", "UTF-8", ','},
      {".", "UTF-8", '.'},
      {",", "ANSI_X3.4-1968", ','},
      {",", "KOI8-R", ','},            // ASCII reads the same everywhere
      {"\xC2\xB7", "UTF-8", '\xB7'},   // U+00B7, the middle dot
      {"\xC2\xB7", "utf8", '\xB7'},    // however the name is spelt
      {"\xC3\xBF", "UTF-8", '\xFF'},   // U+00FF, the last Latin-1 character
      {"\xC4\x80", "UTF-8", '.'},      // U+0100, the first one past it
      {"\xD9\xAB", "UTF-8", '.'},      // U+066B, the Arabic decimal separator
      {"\xE2\x80\xA4", "UTF-8", '.'},  // U+2024, three bytes
      {"\xC0\xAC", "UTF-8", '.'},      // an overlong ",": malformed
      {"\xE0\x80\xAC", "UTF-8", '.'},  // the same in three bytes
      {"\xF0\x80\x80\xAC", "UTF-8", '.'},
      {"\xED\xA0\x80", "UTF-8", '.'},  // a surrogate
      {"\xC2", "UTF-8", '.'},          // cut short
      {"\xB7", "UTF-8", '.'},          // a continuation byte alone
      {"\xB7", "ISO-8859-1", '\xB7'},
      {"\xB7", "iso88591", '\xB7'},
      {"\xB7", "KOI8-R", '.'},  // an encoding not understood
      {"", "UTF-8", '.'},
      {",,", "UTF-8", '.'},
      {"\xC2\xB7\xC2\xB7", "UTF-8", '.'},
      // Characters no mark may be, as for --decimal-mark.
      {"5", "UTF-8", '.'},
      {"0", "ANSI_X3.4-1968", '.'},
      {"-", "UTF-8", '.'},
      {"E", "UTF-8", '.'},
      {"e", "ISO-8859-1", '.'},
      {"\t", "UTF-8", '.'},
      {"\x7F", "UTF-8", '.'},
      {"\xC2\x85", "UTF-8", '.'},  // U+0085, a control character
      {"\x85", "ISO-8859-1", '.'},
      {" ", "UTF-8", '.'},         // blanks look like two numbers
      {"\xC2\xA0", "UTF-8", '.'},  // U+00A0, the no-break space
  };
  for (const auto& conversion : cases) {
    EXPECT_EQ(DecimalMarkFromLocaleText(conversion.separator, conversion.codeset), conversion.mark)
        << conversion.codeset << " \"" << conversion.separator << '"';
  }
}

#if defined(_WIN32)

// The Windows branch reads the user's regional settings, which wine takes
// from LC_ALL in its environment: the runs under wine set it and name the
// mark they expect (tests/numbers/CMakeLists.txt).
TEST(WindowsDecimalMarkTest, ReadsTheSeparatorOfTheUsersRegionalSettings) {
  const char* expected = std::getenv("PESOLAB_EXPECTED_DECIMAL_MARK");
  if (expected == nullptr || expected[0] == '\0') {
    GTEST_SKIP() << "no expected mark given (PESOLAB_EXPECTED_DECIMAL_MARK)";
  }
  const char* lcAll = std::getenv("LC_ALL");
  EXPECT_EQ(SystemDecimalMark(), expected[0]) << "LC_ALL=" << (lcAll ? lcAll : "(unset)");
}

#endif

#if defined(__linux__)

constexpr const char* kLocaleSources = "/usr/share/i18n/locales";
constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};

// Sets the locale variables for one test and puts the old values back.
class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) {
      Set(name, value);
    }
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Compiles locales into a folder of its own, which LOCPATH then points at.
class SystemDecimalMarkTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "localedef is not installed (Debian package locales)";
    }
    if (!std::filesystem::exists(std::filesystem::path(kLocaleSources) / "C")) {
      GTEST_SKIP() << "no locale sources in " << kLocaleSources << " (Debian package locales)";
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pesolab-locales-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    EnvironmentGuard::Set("LC_ALL", std::nullopt);
    EnvironmentGuard::Set("LC_NUMERIC", std::nullopt);
    EnvironmentGuard::Set("LANG", std::nullopt);
    EnvironmentGuard::Set("LOCPATH", folder_.string());
  }

  void TearDown() override {
    if (!folder_.empty()) {
      std::filesystem::remove_all(folder_);
    }
  }

  // Builds the locale "name" from a source file and a character set; false,
  // with a note, when the system has no such source.
  bool Build(const std::string& name, const std::filesystem::path& source,
             const std::string& charmap) {
    if (!std::filesystem::exists(source)) {
      std::cout << "note: no locale source " << source << ", " << name << " not tested\n";
      return false;
    }
    // The host's localedef writes its own byte order; a big-endian C library
    // (s390x under qemu) reads only big-endian locale files.
    const char* byteOrder = std::endian::native == std::endian::big ? " --big-endian" : "";
    const std::string command = "localedef -c" + std::string(byteOrder) + " -i '" +
                                source.string() + "' -f " + charmap + " '" +
                                (folder_ / name).string() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());  // warnings are normal
    const bool built = std::filesystem::exists(folder_ / name / "LC_NUMERIC");
    EXPECT_TRUE(built) << command;
    return built;
  }

  bool BuildPortuguese() {
    return Build("pt_BR.ISO-8859-1", std::filesystem::path(kLocaleSources) / "pt_BR", "ISO-8859-1");
  }

  // The C locale's source with the middle dot U+00B7 as its separator: a
  // Latin-1 mark that takes two bytes in UTF-8.
  std::filesystem::path MiddleDotSource() {
    std::ifstream c(std::filesystem::path(kLocaleSources) / "C");
    std::ostringstream source;
    for (std::string line; std::getline(c, line);) {
      source << (line.starts_with("decimal_point") ? "decimal_point \"<U00B7>\"" : line) << '\n';
    }
    const std::filesystem::path path = folder_ / "middle_dot.src";
    std::ofstream(path) << source.str();
    return path;
  }

  std::filesystem::path folder_;
  EnvironmentGuard guard_;
};

TEST_F(SystemDecimalMarkTest, ReadsTheSeparatorOfTheLocaleNamedByLcAll) {
  const std::filesystem::path sources(kLocaleSources);
  const std::filesystem::path middleDot = MiddleDotSource();
  const struct {
    const char* name;
    std::filesystem::path source;  // empty: a locale the system has or lacks already
    const char* charmap;
    char mark;
  } cases[] = {
      {"pt_BR.UTF-8", sources / "pt_BR", "UTF-8", ','},
      {"pt_BR.ISO-8859-1", sources / "pt_BR", "ISO-8859-1", ','},
      {"xx_XX.UTF-8", middleDot, "UTF-8", '\xB7'},
      {"xx_XX.ISO-8859-1", middleDot, "ISO-8859-1", '\xB7'},
      {"ps_AF.UTF-8", sources / "ps_AF", "UTF-8", '.'},  // U+066B is not Latin-1
      {"C", {}, nullptr, '.'},
      {"POSIX", {}, nullptr, '.'},
      {"C.UTF-8", {}, nullptr, '.'},
      {"C.utf8", {}, nullptr, '.'},
      {"no_SUCH.UTF-8", {}, nullptr, '.'},
  };
  for (const auto& locale : cases) {
    if (!locale.source.empty() && !Build(locale.name, locale.source, locale.charmap)) {
      continue;
    }
    EnvironmentGuard::Set("LC_ALL", locale.name);
    EXPECT_EQ(SystemDecimalMark(), locale.mark) << locale.name;
  }
}

TEST_F(SystemDecimalMarkTest, TakesLcAllThenLcNumericThenLang) {
  if (!BuildPortuguese()) {
    GTEST_SKIP() << "no pt_BR locale";
  }
  const struct {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcNumeric;
    std::optional<std::string> lang;
    char mark;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, '.'},
      {std::nullopt, std::nullopt, "pt_BR.ISO-8859-1", ','},
      {std::nullopt, "pt_BR.ISO-8859-1", "C", ','},
      {std::nullopt, "C", "pt_BR.ISO-8859-1", '.'},
      {"pt_BR.ISO-8859-1", "C", "C", ','},
      {"C", "pt_BR.ISO-8859-1", "pt_BR.ISO-8859-1", '.'},
      {"", "", "pt_BR.ISO-8859-1", ','},  // empty values count as unset
      {"", "pt_BR.ISO-8859-1", "", ','},
  };
  for (const auto& setting : cases) {
    EnvironmentGuard::Set("LC_ALL", setting.lcAll);
    EnvironmentGuard::Set("LC_NUMERIC", setting.lcNumeric);
    EnvironmentGuard::Set("LANG", setting.lang);
    EXPECT_EQ(SystemDecimalMark(), setting.mark)
        << setting.lcAll.value_or("-") << " / " << setting.lcNumeric.value_or("-") << " / "
        << setting.lang.value_or("-");
  }
}

TEST_F(SystemDecimalMarkTest, LeavesTheProcessLocaleAlone) {
  if (!BuildPortuguese()) {
    GTEST_SKIP() << "no pt_BR locale";
  }
  EnvironmentGuard::Set("LC_ALL", "pt_BR.ISO-8859-1");
  const std::string before = std::setlocale(LC_ALL, nullptr);
  EXPECT_EQ(SystemDecimalMark(), ',');
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

#endif

}  // namespace
}  // namespace pesolab
