// SPDX-License-Identifier: GPL-3.0-or-later
// The formula commands of pesolab-cli on arbitrary formulas and amounts: each
// case ends with its results (exit 0), a refusal or fault (exit 1) or a bad
// formula pointing inside it (exit 2); and since a batch reuses one runner,
// no case may leave anything behind that changes the next one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formula_runner.h"
#include "fuzz/fuzz_require.h"
#include "text/latin1.h"
#include "text/utf8.h"

namespace pesolab::fuzz {
namespace {

constexpr std::size_t kShownMax = 13;

struct Outcome {
  int exitCode;
  std::string message;
  std::size_t badPosition;
  std::vector<std::string> results;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Run(FormulaRunner& runner, FormulaCommand command, std::string_view formula,
            std::span<const std::string_view> amounts) {
  FormulaOutcome outcome;
  runner.Run(command, formula, amounts, outcome);
  const auto results = outcome.results();
  return {outcome.exitCode, outcome.message, outcome.badPosition,
          std::vector<std::string>(results.begin(), results.end())};
}

void CheckResult(std::string_view result, std::string_view unit) {
  Require(result.size() > unit.size() && result.ends_with(unit), "a result ends with its unit");
  Require(IsValidUtf8(result), "a result is UTF-8");
  const std::string_view number = result.substr(0, result.size() - unit.size());
  // The number is Latin-1 inside; its UTF-8 form holds at most 13 characters.
  const std::optional<std::string> latin1 = Utf8ToLatin1(number);
  Require(latin1 && !latin1->empty() && latin1->size() <= kShownMax,
          "a shown number has 1 to 13 characters");
}

std::vector<std::string_view> Units(FormulaCommand command) {
  switch (command) {
    case FormulaCommand::kMgToMmol:
      return {" g/mol", " mmol"};
    case FormulaCommand::kMmolToMg:
      return {" g/mol", " mg"};
    case FormulaCommand::kSolution:
      return {" g/mol", " mmol", " mg"};
    default:
      return {" g/mol"};
  }
}

void CheckOutcome(const Outcome& outcome, FormulaCommand command, std::string_view formula) {
  switch (outcome.exitCode) {
    case kExitOk: {
      Require(outcome.message.empty(), "a case with results has no message");
      const std::vector<std::string_view> units = Units(command);
      Require(outcome.results.size() == units.size(),
              "the molar mass, then the command's other results");
      for (std::size_t i = 0; i < units.size(); ++i) {
        CheckResult(outcome.results[i], units[i]);
      }
      break;
    }
    case kExitRefused:
      Require(!outcome.message.empty() && IsValidUtf8(outcome.message),
              "a refusal or a fault is told in UTF-8");
      break;
    case kExitBadInput:
      Require(!outcome.message.empty() && IsValidUtf8(outcome.message),
              "a bad formula is told in UTF-8");
      if (TrimWhiteSpace(formula).empty()) {
        Require(outcome.badPosition == 0 && outcome.message == "fórmula vazia",
                "an empty formula, blanks alone too, is refused without a position");
        break;
      }
      Require(outcome.badPosition >= 1 && outcome.badPosition <= formula.size() + 1,
              "a bad formula's position lies inside it");
      break;
    default:
      Require(false, "the exit code is 0, 1 or 2");
  }
}

void CheckFormula(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  constexpr FormulaCommand kCommands[] = {FormulaCommand::kMass,        FormulaCommand::kMgToMmol,
                                          FormulaCommand::kMmolToMg,    FormulaCommand::kMass,
                                          FormulaCommand::kComposition, FormulaCommand::kSolution,
                                          FormulaCommand::kComposition, FormulaCommand::kSolution};
  const FormulaCommand command = kCommands[(data[0] & 3) | ((data[0] & 8) >> 1)];
  const char mark = (data[0] & 4) != 0 ? ',' : '.';
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  // The formula, then the amounts, one a line.
  std::string_view parts[3];
  std::string_view rest = input;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t split = i < 2 ? rest.find('\n') : std::string_view::npos;
    parts[i] = rest.substr(0, split);
    rest = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  }
  const std::string_view formula = parts[0];
  const std::span<const std::string_view> amounts(parts + 1, 2);

  FormulaRunner runner(mark);
  const Outcome first = Run(runner, command, formula, amounts);
  CheckOutcome(first, command, formula);

  // The same runner goes on to other cases as in a batch.
  const Outcome water = Run(runner, FormulaCommand::kMass, "H2O", {});
  Require(water.exitCode == kExitOk && water.results.size() == 1 &&
              water.results[0] == (mark == ',' ? "18,0148000000 g/mol" : "18.0148000000 g/mol"),
          "a case leaves nothing behind for the next one");
  Require(Run(runner, command, formula, amounts) == first, "a case gives the same outcome again");
}

}  // namespace
}  // namespace pesolab::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pesolab::fuzz::CheckFormula(data, size);
  return 0;
}
