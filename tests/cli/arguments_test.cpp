// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace pesolab {
namespace {

// Lets a case be written as a braced list. The vector ends with the call, but the characters it
// views belong to the caller.
ParsedArguments Parse(std::vector<std::string_view> args) {
  return ParseArguments(args);
}

// A lone - is taken as the formula and -5 as an amount, while --5 is an amount only after the --
// that ends the options. Help and version win over the rest: mass -h is accepted, though mass
// without a formula is otherwise refused.
TEST(ArgumentsTest, ReadsEachCommand) {
  struct Case {
    std::vector<std::string_view> args;
    CliCommand command;
    FormulaCommand formulaCommand;
    std::string_view formula;
    std::string_view amount;
    bool showState;
    // Empty when the option is not given. The UTF-8 pair C2 B7 comes back as the single Latin-1
    // character B7.
    std::optional<char> decimalMark;
  };
  const Case kCases[] = {
      {{"mass", "H2O"}, CliCommand::kFormula, FormulaCommand::kMass, "H2O", "", false, {}},
      {{"mg-to-mmol", "H2O", "1000"},
       CliCommand::kFormula,
       FormulaCommand::kMgToMmol,
       "H2O",
       "1000",
       false,
       {}},
      {{"mmol-to-mg", "H2O", "-5"},
       CliCommand::kFormula,
       FormulaCommand::kMmolToMg,
       "H2O",
       "-5",
       false,
       {}},
      {{"mmol-to-mg", "-"}, CliCommand::kFormula, FormulaCommand::kMmolToMg, "-", "", false, {}},
      {{"--decimal-mark", ",", "mass", "C"},
       CliCommand::kFormula,
       FormulaCommand::kMass,
       "C",
       "",
       false,
       ','},
      {{"mass", "C", "--decimal-mark=\xC2\xB7"},
       CliCommand::kFormula,
       FormulaCommand::kMass,
       "C",
       "",
       false,
       '\xB7'},
      {{"mg-to-mmol", "H2O", "--", "--5"},
       CliCommand::kFormula,
       FormulaCommand::kMgToMmol,
       "H2O",
       "--5",
       false,
       {}},
      {{"keys"}, CliCommand::kKeys, FormulaCommand::kMass, "", "", false, {}},
      {{"keys", "--state"}, CliCommand::kKeys, FormulaCommand::kMass, "", "", true, {}},
      {{"--help"}, CliCommand::kHelp, FormulaCommand::kMass, "", "", false, {}},
      {{"mass", "-h"}, CliCommand::kHelp, FormulaCommand::kMass, "", "", false, {}},
      {{"--version"}, CliCommand::kVersion, FormulaCommand::kMass, "", "", false, {}},
      {{"--version", "mass", "H2O"},
       CliCommand::kVersion,
       FormulaCommand::kMass,
       "",
       "",
       false,
       {}},
  };
  for (const Case& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    // Stops before the optional is read if parsing failed, and prints the parser's reason.
    ASSERT_TRUE(parsed.arguments) << parsed.error;
    // 0 stands for no --jobs option; a 0 given on the command line is refused instead.
    EXPECT_EQ(parsed.arguments->jobs, 0u);
    EXPECT_EQ(parsed.arguments->command, c.command);
    // The other commands take no formula, so their table entries for these three fields are only
    // fillers.
    if (c.command == CliCommand::kFormula) {
      EXPECT_EQ(parsed.arguments->formulaCommand, c.formulaCommand);
      EXPECT_EQ(parsed.arguments->formula, c.formula);
      EXPECT_EQ(parsed.arguments->amount, c.amount);
    }
    EXPECT_EQ(parsed.arguments->showState, c.showState);
    EXPECT_EQ(parsed.arguments->decimalMark, c.decimalMark);
  }
}

// The option is read in both spellings, as two arguments or joined by =, and before or after the
// command. It needs the formula -, and 8 is the highest count accepted, as 9 is refused below.
TEST(ArgumentsTest, JobsSetTheBatchWorkers) {
  const struct {
    std::vector<std::string_view> args;
    unsigned jobs;
  } kCases[] = {
      {{"--jobs", "1", "mass", "-"}, 1},
      {{"mg-to-mmol", "-", "--jobs=8"}, 8},
      {{"--jobs", "3", "--decimal-mark", ",", "mmol-to-mg", "-"}, 3},
  };
  for (const auto& c : kCases) {
    const ParsedArguments parsed = Parse(c.args);
    ASSERT_TRUE(parsed.arguments) << parsed.error;
    EXPECT_EQ(parsed.arguments->jobs, c.jobs);
  }
}

// The third operand of solution goes to volume, apart from amount. The format option may stand
// before the command or between it and its formula, and without it the format is kText.
TEST(ArgumentsTest, ReadsTheNewCommandsAndOptions) {
  ParsedArguments parsed = Parse({"--format", "json", "solution", "NaCl", "0.1", "250"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  EXPECT_EQ(parsed.arguments->formulaCommand, FormulaCommand::kSolution);
  EXPECT_EQ(parsed.arguments->formula, "NaCl");
  EXPECT_EQ(parsed.arguments->amount, "0.1");
  EXPECT_EQ(parsed.arguments->volume, "250");
  EXPECT_EQ(parsed.arguments->format, OutputFormat::kJson);

  parsed = Parse({"composition", "--format=tsv", "-"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  EXPECT_EQ(parsed.arguments->formulaCommand, FormulaCommand::kComposition);
  EXPECT_EQ(parsed.arguments->formula, "-");
  EXPECT_EQ(parsed.arguments->format, OutputFormat::kTsv);

  parsed = Parse({"mass", "Ca(OH)2", "--show-keys"});
  ASSERT_TRUE(parsed.arguments) << parsed.error;
  EXPECT_TRUE(parsed.arguments->showKeys);
  EXPECT_EQ(parsed.arguments->format, OutputFormat::kText);
}

// Operands must match the command: mg-to-mmol needs an amount after H2O but takes none after -. A
// decimal mark must be one Latin-1 character that cannot be read as part of a number such as -1E5,
// so 5, E and - are refused, as is the three-byte euro sign. --jobs takes plain digits from 1 to
// 8, without a sign or a trailing letter.
TEST(ArgumentsTest, RefusesWhatItCannotRun) {
  // The table holds views, so this string must outlive it. Its 5000 digits make an amount that
  // keys could not read back from a script.
  const std::string fiveThousandDigits(5000, '7');
  const std::string_view kFiveThousandDigits = fiveThousandDigits;
  const std::vector<std::vector<std::string_view>> kCases = {
      {},
      {"weigh", "H2O"},
      {"mass"},
      {"mass", "H2O", "1"},
      {"mg-to-mmol", "H2O"},
      {"mg-to-mmol", "-", "1"},
      {"keys", "script.txt"},
      {"mass", "H2O", "--state"},
      {"--decimal-mark"},
      {"--decimal-mark", ",,", "mass", "C"},
      {"--decimal-mark", "", "mass", "C"},
      {"--decimal-mark", "5", "mass", "C"},
      {"--decimal-mark", "E", "mass", "C"},
      {"--decimal-mark", "-", "mass", "C"},
      {"--decimal-mark", "\t", "mass", "C"},
      {"--decimal-mark", "\xE2\x82\xAC", "mass", "C"},
      {"--verbose", "mass", "C"},
      {"mass", "-", "--jobs"},
      {"--jobs", "0", "mass", "-"},
      {"--jobs", "9", "mass", "-"},
      {"--jobs", "-2", "mass", "-"},
      {"--jobs", "+2", "mass", "-"},
      {"--jobs", "2x", "mass", "-"},
      {"--jobs=", "mass", "-"},
      {"--jobs", "2", "mass", "H2O"},
      {"--jobs", "2", "keys"},
      {"composition"},
      {"composition", "H2O", "1"},
      {"solution", "NaCl", "0.1"},
      {"solution", "-", "0.1"},
      {"--format", "xml", "mass", "C"},
      {"--format"},
      {"--show-keys", "mass", "-"},
      {"--show-keys", "keys"},
      // Blanks and invisible marks would split a number in two to the eye.
      {"--decimal-mark", " ", "mass", "C"},
      {"--decimal-mark", "\xC2\xA0", "mass", "C"},
      {"--decimal-mark", "\xC2\xAD", "mass", "C"},
      {"--decimal-mark", "\t", "--format", "tsv", "mass", "C"},
      // --show-keys writes a script for keys, in no other format, and only
      // what keys can read back.
      {"--show-keys", "--format", "json", "mass", "H2O"},
      {"--show-keys", "--format", "tsv", "mass", "H2Q"},
      {"--show-keys", "mg-to-mmol", "H2O", "1\xFF"},
      {"--show-keys", "mg-to-mmol", "H2O", "1\nO"},
      {"--show-keys", "mmol-to-mg", "H2O", kFiveThousandDigits},
  };
  for (const auto& args : kCases) {
    const ParsedArguments parsed = Parse(args);
    EXPECT_FALSE(parsed.arguments) << testing::PrintToString(args);
    // A refusal has two halves: no arguments, and a reason that can be printed.
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
}  // namespace pesolab
