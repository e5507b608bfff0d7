// SPDX-License-Identifier: GPL-3.0-or-later
// Every lab part with either table of atomic weights: the program's refuses
// an element outside the keys' 58 and says how to choose the current one;
// the current one works it out, with a note for an element without a
// standard atomic weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/lab_composition.h"
#include "frontend/lab_dilution.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_reaction.h"
#include "frontend/lab_solution.h"

namespace pesolab {
namespace {

const LabMasses kCurrent{MassTable::kCurrent};
const std::string kOutsideHelium =
    "fórmula inválida na posição 1: He não está entre os 58 elementos das teclas; escolha Massas "
    "atômicas: atuais (IUPAC, 118 elementos)";
const std::string kTechnetiumNote =
    "Tc não tem massa atômica padrão: usado 97, o número de massa do seu isótopo de vida mais "
    "longa";

TEST(LabMassesTest, CompositionWithEitherTable) {
  EXPECT_EQ(ComputeComposition("He", '.').message, kOutsideHelium);

  const LabComposition xenon = ComputeComposition("XeF4", '.', kCurrent);
  ASSERT_EQ(xenon.message, "");
  EXPECT_EQ(xenon.molarMassText, "207.286612648 g/mol");
  ASSERT_EQ(xenon.rows.size(), 2u);
  EXPECT_EQ(xenon.rows[0].name, "Xenônio");
  EXPECT_TRUE(xenon.notes.empty());

  const LabComposition pertechnetate = ComputeComposition("KTcO4", '.', kCurrent);
  ASSERT_EQ(pertechnetate.message, "");
  EXPECT_EQ(pertechnetate.notes, std::vector<std::string>{kTechnetiumNote});
  // The current table's potassium, not the key's 39.098.
  EXPECT_EQ(pertechnetate.rows[0].massText, "39.0983000000");
}

TEST(LabMassesTest, SolutionDilutionAndEmpiricalWithTheCurrentTable) {
  LabSolutionInput solution{.formula = "TcO2", .concentration = "0.1", .volume = "250"};
  EXPECT_EQ(ComputeSolution(solution, '.').message,
            "fórmula inválida na posição 1: Tc não está entre os 58 elementos das teclas; escolha "
            "Massas atômicas: atuais (IUPAC, 118 elementos)");
  solution.masses = kCurrent;
  const LabSolution worked = ComputeSolution(solution, '.');
  ASSERT_EQ(worked.message, "");
  EXPECT_EQ(worked.lines.front().value, "128.997999999 g/mol");
  EXPECT_EQ(worked.notes, std::vector<std::string>{kTechnetiumNote});

  LabDilutionInput dilution{.formula = "XeF4",
                            .values = {"1", "", "10", "100"},
                            .units = {LabUnit::kMolPerLiter, LabUnit::kMilliliter,
                                      LabUnit::kGramPerLiter, LabUnit::kMilliliter},
                            .masses = kCurrent};
  const LabDilution diluted = ComputeDilution(dilution, '.');
  ASSERT_EQ(diluted.message, "");
  const auto molar = std::find_if(diluted.lines.begin(), diluted.lines.end(),
                                  [](const LabLine& line) { return line.label == "Massa molar"; });
  ASSERT_NE(molar, diluted.lines.end());
  EXPECT_EQ(molar->value, "207.286612648 g/mol");

  LabEmpiricalInput empirical{
      .rows = {{"Xe", "63.34"}, {"F", "36.66"}}, .molarMass = {}, .masses = kCurrent};
  const LabEmpirical found = ComputeEmpirical(empirical, '.');
  ASSERT_EQ(found.message, "");
  EXPECT_EQ(found.empirical, "F4Xe");
  empirical.masses = {};
  EXPECT_EQ(ComputeEmpirical(empirical, '.').message,
            "Elemento: Xe não está entre os 58 elementos das teclas; escolha Massas atômicas: "
            "atuais (IUPAC, 118 elementos)");
}

TEST(LabMassesTest, ReactionWithTheCurrentTable) {
  LabReactionInput input{.equation = "Xe + F2 -> XeF4"};
  EXPECT_NE(
      ComputeReaction(input, '.').message.find("Xe não está entre os 58 elementos das teclas"),
      std::string::npos);
  input.masses = kCurrent;
  const LabReaction reaction = ComputeReaction(input, '.');
  ASSERT_EQ(reaction.message, "");
  EXPECT_EQ(reaction.balanced, "Xe + 2 F2 -> XeF4");
  EXPECT_TRUE(reaction.notes.empty());

  input.equation = "Tc + O2 -> Tc2O7";
  EXPECT_EQ(ComputeReaction(input, '.').notes, std::vector<std::string>{kTechnetiumNote});
}

}  // namespace
}  // namespace pesolab
