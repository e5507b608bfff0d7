// SPDX-License-Identifier: GPL-3.0-or-later
// What pesolab-cli promises its callers, written down once: the commands it
// knows, its exit codes, the longest input line it reads and the messages
// any command can end with.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "calc/key_table.h"
#include "calc/messages.h"

namespace pesolab {

enum class CliCommand { kHelp, kVersion, kKeys, kFormula };
enum class FormulaCommand {
  kMass,
  kMgToMmol,
  kMmolToMg,
  kComposition,
  kSolution,
  kDilution,
  kEmpirical,
  kReaction
};
enum class OutputFormat { kText, kTsv, kJson };

inline constexpr std::string_view kKeysCommandName = "keys";

inline constexpr std::size_t kMaxAmounts = 2;
inline constexpr std::size_t kMaxResults = 3;

// An amount a formula command reads after the formula.
struct AmountFacts {
  std::string_view name;     // in the json and tsv outputs: "mg"
  std::string_view missing;  // a batch line's message when it is missing
};

// A result a formula command shows.
struct ResultFacts {
  std::string_view quantity;  // in the json and tsv outputs: "molar_mass"
  std::string_view unit;      // Latin-1, as the display writes it after the number: " g/mol"
};

// How a command reads the operands of a case.
enum class CaseOperands {
  kFormulaAndAmounts,       // a formula, then its amounts (amountCount of them)
  kLab,                     // the lab's operands, any number of them (cli/lab_command.h)
  kFormulaAndAmountsOrLab,  // as kFormulaAndAmounts; with a unit on a number, the lab's
};

// Everything a formula command is, in one row.
struct FormulaCommandRow {
  std::string_view name;  // on the command line
  FormulaCommand command;
  // The result key it presses (the composition and solution commands take
  // the molar-mass key's steps, then their own).
  KeyKind key;
  std::array<AmountFacts, kMaxAmounts> amountSlots;
  std::size_t amountCount;
  std::array<ResultFacts, kMaxResults> resultSlots;
  std::size_t resultCount;
  std::string_view takes;  // the usage message after the name, when the operands are wrong
  CaseOperands operands = CaseOperands::kFormulaAndAmounts;

  constexpr std::span<const AmountFacts> amounts() const {
    return {amountSlots.data(), amountCount};
  }
  constexpr std::span<const ResultFacts> results() const {
    return {resultSlots.data(), resultCount};
  }
  // Whether the first amount answers the result key's input box.
  constexpr bool AnswersKeyBox() const { return key != KeyKind::kMolarMass; }
};

namespace command_facts {
inline constexpr std::string_view kMissingAmount = "falta a quantidade depois da fórmula";
inline constexpr AmountFacts kMilligrams{"mg", kMissingAmount};
inline constexpr AmountFacts kMillimoles{"mmol", kMissingAmount};
inline constexpr AmountFacts kConcentration{"concentration_mol_l", kMissingAmount};
inline constexpr AmountFacts kVolume{"volume_ml", "falta o volume depois da concentração"};
inline constexpr ResultFacts kMolarMass{"molar_mass", messages::kGramsPerMole};
inline constexpr ResultFacts kAmount{"amount_of_substance", messages::kMillimoles};
inline constexpr ResultFacts kMass{"mass", messages::kMilligrams};
inline constexpr std::string_view kTakesFormula = " leva uma fórmula (ou -)";
}  // namespace command_facts

inline constexpr FormulaCommandRow kFormulaCommands[] = {
    {"mass",
     FormulaCommand::kMass,
     KeyKind::kMolarMass,
     {},
     0,
     {command_facts::kMolarMass},
     1,
     command_facts::kTakesFormula},
    {"mg-to-mmol",
     FormulaCommand::kMgToMmol,
     KeyKind::kMgToMmol,
     {command_facts::kMilligrams},
     1,
     {command_facts::kMolarMass, command_facts::kAmount},
     2,
     " leva uma fórmula e uma quantidade (ou -)"},
    {"mmol-to-mg",
     FormulaCommand::kMmolToMg,
     KeyKind::kMmolToMg,
     {command_facts::kMillimoles},
     1,
     {command_facts::kMolarMass, command_facts::kMass},
     2,
     " leva uma fórmula e uma quantidade (ou -)"},
    {"composition",
     FormulaCommand::kComposition,
     KeyKind::kMolarMass,
     {},
     0,
     {command_facts::kMolarMass},
     1,
     command_facts::kTakesFormula},
    {"solution",
     FormulaCommand::kSolution,
     KeyKind::kMolarMass,
     {command_facts::kConcentration, command_facts::kVolume},
     2,
     {command_facts::kMolarMass, command_facts::kAmount, command_facts::kMass},
     3,
     " leva uma fórmula, a concentração em mol/L e o volume em mL (ou -)",
     CaseOperands::kFormulaAndAmountsOrLab},
    {"dilution",
     FormulaCommand::kDilution,
     KeyKind::kMolarMass,
     {},
     0,
     {},
     0,
     " leva C1 V1 C2 V2 (o que se procura como ?) e, se preciso, a fórmula (ou -)",
     CaseOperands::kLab},
    {"empirical",
     FormulaCommand::kEmpirical,
     KeyKind::kMolarMass,
     {},
     0,
     {},
     0,
     " leva ELEMENTO=VALOR para cada elemento e, se quiser, M=MASSA_MOLAR (ou -)",
     CaseOperands::kLab},
    {"reaction",
     FormulaCommand::kReaction,
     KeyKind::kMolarMass,
     {},
     0,
     {},
     0,
     " leva uma equação e, se quiser, ESPÉCIE=QUANTIDADE para algumas espécies (ou -)",
     CaseOperands::kLab},
};

constexpr const FormulaCommandRow& RowOf(FormulaCommand command) {
  return kFormulaCommands[static_cast<std::size_t>(command)];
}
// Whether the command's operands are the lab's (any number, read by
// cli/lab_command.h) rather than a formula and a fixed count of amounts.
constexpr bool TakesLabOperands(FormulaCommand command) {
  return RowOf(command).operands == CaseOperands::kLab;
}
static_assert([] {
  for (std::size_t i = 0; i < std::size(kFormulaCommands); ++i) {
    if (static_cast<std::size_t>(kFormulaCommands[i].command) != i) {
      return false;
    }
  }
  return true;
}());

// A batch runs on at most this many worker threads (--jobs).
inline constexpr unsigned kMaxBatchWorkers = 8;

// Exit codes, worst last.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // a refusal or a fault of the calculator
inline constexpr int kExitBadInput =
    2;  // bad input, a script error or output that cannot be written

// No command keeps more of a line of standard input than this.
inline constexpr std::size_t kMaxLineBytes = 4096;

namespace cli_messages {

// Every message on standard error starts so.
inline constexpr std::string_view kPrefix = "pesolab-cli: ";
inline constexpr std::string_view kWriteFailed = "pesolab-cli: não foi possível escrever a saída\n";
inline constexpr std::string_view kInputIsOutput =
    "pesolab-cli: a entrada padrão é o mesmo arquivo que a saída padrão\n";
inline constexpr std::string_view kSeeHelp = "Use pesolab-cli --help para ver os comandos.\n";

// A formula command given no formula: the molar-mass key would show "0 g/mol"
// for it, a result nobody asked for.
inline constexpr std::string_view kEmptyFormula = "fórmula vazia";

// A decimal count read as a hydrate dot ("Cu1.8S" is Cu·8S): said before
// the results, which stay as they are.
inline constexpr std::string_view kReadAsHydrate = "lido como hidrato: ";

// How an element outside the keys' 58 is reached: the current table.
inline constexpr std::string_view kChooseCurrentTable = "use --table atual";
// Before each note of a result (an element without a standard atomic weight).
inline constexpr std::string_view kNotePrefix = "nota: ";

inline std::string LineTooLong() {
  return "linha com mais de " + std::to_string(kMaxLineBytes) + " bytes";
}

}  // namespace cli_messages
}  // namespace pesolab
