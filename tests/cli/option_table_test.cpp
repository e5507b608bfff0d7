// SPDX-License-Identifier: GPL-3.0-or-later
// The table of options against the parser: an option is listed for a place
// (which the bash completion offers there) exactly when the program takes it
// there, for every option and every command.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_contract.h"
#include "cli/option_table.h"

namespace pesolab {
namespace {

// Operands each command takes, one case of them.
std::vector<std::string> OperandsOf(FormulaCommand command) {
  switch (command) {
    case FormulaCommand::kMass:
    case FormulaCommand::kComposition:
      return {"H2O"};
    case FormulaCommand::kMgToMmol:
    case FormulaCommand::kMmolToMg:
      return {"H2O", "1"};
    case FormulaCommand::kSolution:
      return {"NaCl", "0.1mol/L", "250mL"};
    case FormulaCommand::kDilution:
      return {"1mol/L", "?", "0.1mol/L", "100mL"};
    case FormulaCommand::kEmpirical:
      return {"C=40", "H=6.7", "O=53.3"};
    case FormulaCommand::kReaction:
      return {"H2 + O2 -> H2O", "H2=4g"};
  }
  return {};
}

// The option as written, with a value it takes.
std::vector<std::string> Written(const CliOptionRow& row) {
  switch (row.value) {
    case OptionValue::kNone:
      return {std::string(row.name)};
    case OptionValue::kWord:
    case OptionValue::kCharacter:
      return {std::string(row.name), std::string(row.values.substr(0, row.values.find(' ')))};
    case OptionValue::kWorkerCount:
      return {std::string(row.name), "2"};
  }
  return {};
}

bool Accepted(const std::vector<std::string>& words) {
  const std::vector<std::string_view> args(words.begin(), words.end());
  return ParseArguments(args).arguments.has_value();
}

// A command line for the command: its name and operands (a batch's "-" where
// the option is for batches), with option before or after them.
std::vector<std::string> CommandLine(std::string_view command, std::vector<std::string> operands,
                                     const CliOptionRow& row, bool optionFirst) {
  std::vector<std::string> words;
  const std::vector<std::string> option = Written(row);
  if (optionFirst) {
    words = option;
  }
  words.emplace_back(command);
  words.insert(words.end(), operands.begin(), operands.end());
  if (!optionFirst) {
    words.insert(words.end(), option.begin(), option.end());
  }
  return words;
}

std::vector<std::string> OperandsFor(FormulaCommand command, const CliOptionRow& row) {
  if (row.option == CliOption::kJobs) {
    return {"-"};
  }
  return OperandsOf(command);
}

TEST(OptionTableTest, ListsEachOptionWhereTheProgramTakesIt) {
  for (const CliOptionRow& row : kCliOptions) {
    SCOPED_TRACE(row.name);
    bool takenBeforeSomeCommand = Accepted(CommandLine(kKeysCommandName, {}, row, true));
    const bool takenAfterKeys = Accepted(CommandLine(kKeysCommandName, {}, row, false));
    EXPECT_EQ(takenAfterKeys, (row.places & kAfterKeys) != 0) << "after keys";
    for (const FormulaCommandRow& command : kFormulaCommands) {
      SCOPED_TRACE(command.name);
      const std::vector<std::string> operands = OperandsFor(command.command, row);
      takenBeforeSomeCommand =
          takenBeforeSomeCommand || Accepted(CommandLine(command.name, operands, row, true));
      EXPECT_EQ(Accepted(CommandLine(command.name, operands, row, false)),
                (row.places & PlaceAfter(command.command)) != 0)
          << "after the command";
    }
    EXPECT_EQ(takenBeforeSomeCommand, (row.places & kBeforeCommand) != 0) << "before a command";
  }
}

TEST(OptionTableTest, EveryOperandCaseIsTakenWithoutOptions) {
  for (const FormulaCommandRow& command : kFormulaCommands) {
    std::vector<std::string> words{std::string(command.name)};
    const std::vector<std::string> operands = OperandsOf(command.command);
    words.insert(words.end(), operands.begin(), operands.end());
    EXPECT_TRUE(Accepted(words)) << command.name;
  }
}

TEST(OptionTableTest, FindsAnOptionByNameAliasOrWithItsValue) {
  struct Case {
    std::string_view arg;
    const char* found;  // the row's name, or nullptr
  };
  constexpr Case kCases[] = {
      {"--format", "--format"},
      {"--format=json", "--format"},
      {"-h", "--help"},
      {"--state", "--state"},
      {"--state=1", nullptr},
      {"--formats", nullptr},
      {"--jobs=", "--jobs"},
      {"-", nullptr},
      {"--line-buffered", "--line-buffered"},
      {"--decimal", nullptr},
  };
  for (const Case& test : kCases) {
    const CliOptionRow* row = FindCliOption(test.arg);
    if (test.found == nullptr) {
      EXPECT_EQ(row, nullptr) << test.arg;
    } else {
      ASSERT_NE(row, nullptr) << test.arg;
      EXPECT_EQ(row->name, test.found) << test.arg;
    }
  }
}

}  // namespace
}  // namespace pesolab
