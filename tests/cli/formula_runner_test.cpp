// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/formula_runner.h"
#include "cli/formula_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#if defined(__linux__)
#include <sched.h>
#endif

namespace pesolab {
namespace {

std::vector<std::string> Results(const FormulaOutcome& outcome) {
  return {outcome.results().begin(), outcome.results().end()};
}

TEST(FormulaRunnerTest, KeysTheFormulaThenTheResultKey) {
  struct Case {
    FormulaCommand command;
    std::string formula;
    std::string_view amount;
    int exitCode;
    std::vector<std::string> results;
    std::string message;
  };
  const Case kCases[] = {
      {FormulaCommand::kMass, "H2O", "", 0, {"18.0148000000 g/mol"}, ""},
      {FormulaCommand::kMass, "HH", "", 0, {"2.01580000000 g/mol"}, ""},
      {FormulaCommand::kMgToMmol,
       "H2O",
       "1000",
       0,
       {"18.0148000000 g/mol", "55.5099140706 mmol"},
       ""},
      {FormulaCommand::kMmolToMg, "H2O", "2", 0, {"18.0148000000 g/mol", "36.0296000000 mg"}, ""},
      {FormulaCommand::kMgToMmol,
       "H99999",
       "0.002",
       0,
       {"100788.9921 g/mol", "1.98434368E-8 mmol"},
       ""},
      // Refusals and faults.
      {FormulaCommand::kMass, "C99999999H", "", 1, {}, "ERRO - Valores Inválidos !"},
      {FormulaCommand::kMgToMmol, "H2O", "1,5", 1, {}, "Entre com valores numéricos."},
      {FormulaCommand::kMgToMmol, "H2O", "12345678901234", 1, {}, "Entre com valores numéricos."},
      {FormulaCommand::kMmolToMg, "C90H", "1", 1, {}, "ERRO - Valores Inválidos !"},
      {FormulaCommand::kMmolToMg, "H2O", "1E39", 1, {}, "Floating point overflow."},
      {FormulaCommand::kMmolToMg,
       "H2O",
       "1E37",
       1,
       {"18.0148000000 g/mol"},
       "Floating point overflow."},
      // Input the calculator never sees. Past the display's 255 characters
      // and past 13 digits, the keys would drop what does not fit.
      {FormulaCommand::kMass,
       std::string(300, 'C'),
       "",
       2,
       {},
       "fórmula inválida na posição 256: a fórmula digitada nas teclas passa dos 255 caracteres "
       "do visor"},
      {FormulaCommand::kMass,
       "H12345678901234567890",
       "",
       2,
       {},
       "fórmula inválida na posição 15: número com mais de 13 algarismos"},
      {FormulaCommand::kMmolToMg,
       "(OH)0",
       "1",
       2,
       {},
       "fórmula inválida na posição 5: número zero (as teclas o contariam como 1)"},
      // Groups and hydrates key as the keys they stand for.
      {FormulaCommand::kMass, "(OH)2", "", 0, {"34.0138000000 g/mol"}, ""},
      {FormulaCommand::kMass, "O2H2", "", 0, {"34.0138000000 g/mol"}, ""},
      {FormulaCommand::kMass,
       "H2o",
       "",
       2,
       {},
       "fórmula inválida na posição 3: \"o\" não é símbolo de elemento, algarismo, parêntese, "
       "colchete nem separador (· . *)"},
      {FormulaCommand::kMass,
       "H\xC3\xA9",
       "",
       2,
       {},
       "fórmula inválida na posição 2: \"\xC3\xA9\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)"},
      {FormulaCommand::kMass,
       "H\xC3",
       "",
       2,
       {},
       "fórmula inválida na posição 2: o texto não é UTF-8 válido"},
      {FormulaCommand::kMass,
       "H\x01O",
       "",
       2,
       {},
       "fórmula inválida na posição 2: o caractere de controle \\x01 não é símbolo de elemento, "
       "algarismo, parêntese, colchete nem separador (· . *)"},
      // What the input box could not take is typed as a character no number holds.
      {FormulaCommand::kMgToMmol, "H2O", "5\xE2\x82\xAC", 1, {}, "Entre com valores numéricos."},
      {FormulaCommand::kMgToMmol, "H2O", "5\xFF", 1, {}, "Entre com valores numéricos."},
      {FormulaCommand::kMgToMmol, "H2O", "1000\xC3\xA9", 1, {}, "Entre com valores numéricos."},
  };
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  for (const Case& c : kCases) {
    runner.Run(c.command, c.formula, c.amount, outcome);
    SCOPED_TRACE(std::string(c.formula) + " " + std::string(c.amount));
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(Results(outcome), c.results);
    EXPECT_EQ(outcome.message, c.message);
  }
}

// The molar-mass key alone would show "0 g/mol" for no formula at all.
TEST(FormulaRunnerTest, EveryCommandRefusesAnEmptyFormulaAlike) {
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  const std::string_view amounts[] = {"1", "1"};
  for (const FormulaCommandRow& command : kFormulaCommands) {
    runner.Run(command.command, "", amounts, outcome);
    EXPECT_EQ(outcome.exitCode, kExitBadInput) << command.name;
    EXPECT_EQ(outcome.message, "fórmula vazia") << command.name;
    EXPECT_TRUE(outcome.results().empty()) << command.name;
  }
}

// Blanks alone are no formula either, whatever the blank: the keys would
// show "0 g/mol" for them.
TEST(FormulaRunnerTest, EveryCommandRefusesABlankFormulaAlike) {
  FormulaRunner runner('.');
  FormulaOutcome outcome;
  const std::string_view amounts[] = {"1", "1"};
  for (const std::string_view blank :
       {" ", "\t", "\xC2\xA0", "\xE3\x80\x80", "\r", "\v", "\f", " \t\xC2\xA0 "}) {
    for (const FormulaCommandRow& command : kFormulaCommands) {
      runner.Run(command.command, blank, amounts, outcome);
      EXPECT_EQ(outcome.exitCode, kExitBadInput) << command.name;
      EXPECT_EQ(outcome.message, "fórmula vazia") << command.name;
      EXPECT_TRUE(outcome.results().empty()) << command.name;
    }
  }
}

// A blank line is a case too: the lines out still match the lines in.
TEST(FormulaBatchTest, BlankLinesGetOneErrorLineEach) {
  for (const FormulaCommand command : {FormulaCommand::kMass, FormulaCommand::kMgToMmol}) {
    std::istringstream in("\nH 1\n\r\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunFormulaBatch(in, out, err, {command, '.'}), 2);
    const std::string second = command == FormulaCommand::kMass
                                   ? "fórmula inválida na posição 2: \" \" não é símbolo de "
                                     "elemento, algarismo, parêntese, colchete nem separador "
                                     "(· . *)\n"
                                   : "1.00790000000 g/mol\t0.99216192082 mmol\n";
    EXPECT_EQ(out.str(), "fórmula vazia\n" + second + "fórmula vazia\n");
  }
}

TEST(FormulaRunnerTest, DecimalMarkShowsInTheResults) {
  FormulaRunner runner(',');
  FormulaOutcome outcome;
  runner.Run(FormulaCommand::kMgToMmol, "H2O", "1000.5", outcome);
  EXPECT_EQ(Results(outcome),
            (std::vector<std::string>{"18,0148000000 g/mol", "55,5376690276 mmol"}));
}

TEST(FormulaBatchTest, WritesOneLinePerCaseAndTheWorstExitCode) {
  std::istringstream in(
      "H2O 1000\r\n"
      "C6H12O6 180\n"
      "H2O\n"
      "Xe 1\n"
      "H2O 1,5\n"
      "H2O  5\n" +
      std::string(5000, 'C') + " 1\n" + "H 1");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunFormulaBatch(in, out, err, {FormulaCommand::kMmolToMg, '.'}), 2);
  EXPECT_EQ(out.str(),
            "18.0148000000 g/mol\t18014.8000000 mg\n"
            "180.154799999 g/mol\t32427.8639999 mg\n"
            "falta a quantidade depois da fórmula\n"
            "fórmula inválida na posição 1: Xe não está entre os 58 elementos das teclas; use "
            "--table atual\n"
            "Entre com valores numéricos.\n"
            "18.0148000000 g/mol\t90.0740000000 mg\n"
            "linha com mais de 4096 bytes\n"
            "1.00790000000 g/mol\t1.00790000000 mg\n");
  EXPECT_EQ(err.str(), "");
}

TEST(FormulaBatchTest, ManyBlocksComeOutInOrderWhateverTheWorkers) {
  // Enough cases for many blocks, each one answered differently.
  std::string input;
  for (int i = 1; i <= 5000; ++i) {
    input.append("C").append(std::to_string(i)).append(i % 7 == 0 ? "x\n" : "\n");
  }
  std::string expected;
  for (unsigned workers : {1u, 0u, 2u, 3u, 8u}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.', workers}), 2);
    if (expected.empty()) {
      expected = out.str();
      EXPECT_TRUE(expected.starts_with("12.0109999999 g/mol\n24.0219999999 g/mol\n"));
      EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 5000);
    }
    EXPECT_EQ(out.str(), expected) << workers << " workers";
  }
}

// The lab's commands, and solution with units, go through the same batch:
// every line answered in its place, whatever the workers.
TEST(FormulaBatchTest, LabCasesComeOutInOrderWhateverTheWorkers) {
  const struct {
    FormulaCommand command;
    std::string_view firstLine;
    std::string first;  // its answer
  } cases[] = {
      {FormulaCommand::kDilution, "1 10 0.1 ?",
       "V2: 100 mL\tSolvente a acrescentar (V2 − V1): 90 mL\n"},
      {FormulaCommand::kEmpirical, "C=40 H=6.7 O=53.3",
       "Razões (÷ a menor): C 1; H 1.99607351919; O 1.00035361585\tMultiplicador: 1\t"
       "Fórmula empírica: CH2O\tMassa molar da fórmula empírica: 30.0258000000 g/mol\n"},
      {FormulaCommand::kSolution, "NaCl 0.1mol/L 250mL",
       "Massa molar: 58.4429999999 g/mol\tQuantidade de matéria: 25 mmol\t"
       "Massa a pesar: 1.46107499999 g (1461.07499999 mg)\n"},
  };
  for (const auto& c : cases) {
    // Enough lines for many blocks, a refused one every seventh, and for
    // solution lines without units between them.
    std::string input;
    for (int i = 0; i < 3000; ++i) {
      input += i % 7 == 3 ? "x\n"
                          : (i % 5 == 4 && c.command == FormulaCommand::kSolution
                                 ? "H2O 1 2\n"
                                 : std::string(c.firstLine) + "\n");
    }
    std::string expected;
    for (unsigned workers : {1u, 3u, 8u}) {
      std::istringstream in(input);
      std::ostringstream out;
      std::ostringstream err;
      EXPECT_EQ(RunFormulaBatch(in, out, err, {c.command, '.', workers}), 2) << c.firstLine;
      if (expected.empty()) {
        expected = out.str();
        EXPECT_TRUE(expected.starts_with(c.first)) << expected.substr(0, 200);
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 3000);
      }
      EXPECT_EQ(out.str(), expected) << workers << " workers";
      EXPECT_EQ(err.str(), "");
    }
  }
}

#if defined(__linux__)
// Under taskset -c N the batch takes one worker, not one a core of the machine.
TEST(FormulaBatchTest, TakesAWorkerForEachProcessorItMayRunOn) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  int first = 0;
  while (!CPU_ISSET(first, &saved)) {
    ++first;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned onOne = BatchWorkerCount(0);
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(onOne, 1u);
  EXPECT_EQ(BatchWorkerCount(0),
            std::min(static_cast<unsigned>(CPU_COUNT(&saved)), kMaxBatchWorkers));
  EXPECT_EQ(BatchWorkerCount(5), 5u);
  EXPECT_EQ(BatchWorkerCount(100), kMaxBatchWorkers);
}
#endif

TEST(FormulaBatchTest, RefusalsGiveCodeOne) {
  std::istringstream in("H2O\nC99999999H\nCO2\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunFormulaBatch(in, out, err, {FormulaCommand::kMass, '.'}), 1);
  EXPECT_EQ(out.str(), "18.0148000000 g/mol\nERRO - Valores Inválidos !\n44.0090000000 g/mol\n");
}

}  // namespace
}  // namespace pesolab
