// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's reaction part: equations with known answers balanced, every
// refusal with its words, and the amounts of a few worked examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/lab_reaction.h"

namespace pesolab {
namespace {

struct Case {
  const char* equation;
  const char* answer;  // the balanced equation, or the refusal
};

std::string Answer(std::string_view equation) {
  const LabReaction reaction = ComputeReaction({equation, {}}, '.');
  return reaction.ok() ? reaction.balanced : reaction.message;
}

TEST(ReactionBalanceTest, KnownReactions) {
  const Case cases[] = {
      // Combustions.
      {"C3H8 + O2 -> CO2 + H2O", "C3H8 + 5 O2 -> 3 CO2 + 4 H2O"},
      {"C6H12O6 + O2 -> CO2 + H2O", "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O"},
      {"CH4 + O2 = CO2 + H2O", "CH4 + 2 O2 = CO2 + 2 H2O"},
      {"C8H18 + O2 → CO2 + H2O", "2 C8H18 + 25 O2 → 16 CO2 + 18 H2O"},
      {"C2H5OH + O2 -> CO2 + H2O", "C2H5OH + 3 O2 -> 2 CO2 + 3 H2O"},
      // Redox.
      {"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2",
       "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
      {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
      {"K2Cr2O7 + HCl -> KCl + CrCl3 + H2O + Cl2",
       "K2Cr2O7 + 14 HCl -> 2 KCl + 2 CrCl3 + 7 H2O + 3 Cl2"},
      {"Fe2O3 + CO -> Fe + CO2", "Fe2O3 + 3 CO -> 2 Fe + 3 CO2"},
      // Hydrates, groups, subscripts.
      {"CuSO4·5H2O -> CuSO4 + H2O", "CuSO4·5H2O -> CuSO4 + 5 H2O"},
      {"CuSO4.5H2O -> CuSO4 + H2O", "CuSO4.5H2O -> CuSO4 + 5 H2O"},
      {"Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O", "3 Ca(OH)2 + 2 H3PO4 -> Ca3(PO4)2 + 6 H2O"},
      {"H₂ + O₂ ⟶ H₂O", "2 H₂ + O₂ ⟶ 2 H₂O"},
      // Precipitation, neutralisation.
      {"AgNO3 + NaCl -> AgCl + NaNO3", "AgNO3 + NaCl -> AgCl + NaNO3"},
      {"Pb(NO3)2 + KI -> PbI2 + KNO3", "Pb(NO3)2 + 2 KI -> PbI2 + 2 KNO3"},
      {"BaCl2 + Na2SO4 <=> BaSO4 + NaCl", "BaCl2 + Na2SO4 <=> BaSO4 + 2 NaCl"},
      {"Al2(SO4)3 + NaOH ⇌ Al(OH)3 + Na2SO4", "Al2(SO4)3 + 6 NaOH ⇌ 2 Al(OH)3 + 3 Na2SO4"},
      // Blanks are free, coefficients glued or apart; a reversed reaction
      // keeps each side where it was written.
      {"  2H2+O2=2H2O ", "2 H2 + O2 = 2 H2O"},
      {"H2O -> H2 + O2", "2 H2O -> 2 H2 + O2"},
      {"O2 + H2 -> H2O", "O2 + 2 H2 -> 2 H2O"},
      // The smallest whole numbers: nothing written is kept at a multiple.
      {"H2 + O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
      // Isomers: other formulas of the same atoms are other species.
      {"C2H5OH -> CH3OCH3", "C2H5OH -> CH3OCH3"},
      // Given coefficients kept, the others solved for them.
      {"3 C + 2 O2 -> CO + CO2", "3 C + 2 O2 -> 2 CO + CO2"},
      {"4 H2 + 1 O2 -> H2O", "Os coeficientes dados não equilibram O."},
      {"4 H2 + O2 -> H2O", "4 H2 + 2 O2 -> 4 H2O"},
      {"2 H2 + O2 -> 3 H2O", "Os coeficientes dados não equilibram H."},
      {"2 H2 + O2 -> 2 H2O", "2 H2 + O2 -> 2 H2O"},
      {"H2 + O2 -> 1 H2O", "Com os coeficientes dados, \"O2\" teria coeficiente 1/2, que não é inteiro."},
      {"C + O2 -> 1 CO + CO2",
       "Os coeficientes dados ainda deixam 1 reação independente a mais: dê o coeficiente de mais "
       "1 espécie."},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Answer(one.equation), one.answer) << one.equation;
  }
}

TEST(ReactionBalanceTest, EveryCaseWithoutOneAnswerSaysWhy) {
  const Case cases[] = {
      // Several independent reactions: how many, never a pick.
      {"C + O2 -> CO + CO2",
       "Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies para "
       "decidir a reação."},
      {"H2 + O2 -> H2O + H2O2",
       "Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies para "
       "decidir a reação."},
      // No solution.
      {"H2 + O2 -> H2O + NaCl", "Não há como equilibrar: Na só aparece nos produtos."},
      {"NaCl + H2O -> H2", "Não há como equilibrar: Na só aparece nos reagentes."},
      {"C2H4NO2 = CH3 + NO2",
       "Não há coeficientes que equilibrem esta equação: ao equilibrar N com os elementos antes "
       "dele, todos teriam de ser zero."},
      {"H2O -> H2O2",
       "Não há coeficientes que equilibrem esta equação: ao equilibrar O com os elementos antes "
       "dele, todos teriam de ser zero."},
      // A species that takes no part, one on the wrong side.
      {"NaCl + H2O -> NaOH + HCl + Cl2", "\"Cl2\" não participa da reação."},
      {"H2O2 + O2 -> H2O", "\"O2\" precisaria estar do outro lado."},
      {"H2O + H2 -> O2", "Não há como equilibrar: H só aparece nos reagentes."},
      // A species on both sides, or twice.
      {"H4P2O7 + HPO3 + H2O -> H4P2O7 + HPO3",
       "\"H4P2O7\" aparece dos dois lados da equação; escreva cada espécie de um lado só."},
      {"0 C2H4NO2 + 1 H2O = 0 CH3 + 0 NO2 + 1 H2O",
       "\"0 C2H4NO2\": o coeficiente deve ser maior que zero."},
      {"C2H4NO2 + H2O = CH3 + NO2 + H2 O",
       "\"H2 O\" aparece dos dois lados da equação; escreva cada espécie de um lado só."},
      {"H2 + H2 + O2 -> H2O",
       "\"H2\" aparece duas vezes do mesmo lado; escreva-a uma vez, com a soma dos coeficientes."},
      // Reading.
      {"H2 + O2", "A equação precisa de uma seta entre os reagentes e os produtos: ->, →, ⟶, =, "
                  "<=> ou ⇌."},
      {"H2 + O2 -> H2O -> H2O2", "A equação tem mais de uma seta (a segunda é \"->\")."},
      {"-> H2O", "Faltam os reagentes, antes da seta."},
      {"H2 + O2 =  ", "Faltam os produtos, depois da seta."},
      {"H2 + + O2 -> H2O", "Falta uma espécie junto de um \"+\"."},
      {"2 -> H2", "\"2\": falta a fórmula depois do coeficiente."},
      {"12345678901234 H2 -> H2O", "\"12345678901234 H2\": o coeficiente tem mais de 13 algarismos."},
      // Ions and electrons.
      {"Fe3+ + e- -> Fe2+",
       "\"Fe3+\": íons e elétrons ainda não são lidos; escreva a reação com espécies neutras."},
      {"Cu + 2 e -> Cu", "\"2 e\": íons e elétrons ainda não são lidos; escreva a reação com "
                         "espécies neutras."},
      {"Na+ + Cl- -> NaCl", "\"Na+\": íons e elétrons ainda não são lidos; escreva a reação com "
                            "espécies neutras."},
      {"Fe+3 -> Fe", "\"Fe+3\": íons e elétrons ainda não são lidos; escreva a reação com espécies "
                     "neutras."},
      {"H2O -> OH- + H", "\"OH-\": íons e elétrons ainda não são lidos; escreva a reação com "
                         "espécies neutras."},
      {"SO4^2 -> S", "\"SO4^2\": íons e elétrons ainda não são lidos; escreva a reação com "
                     "espécies neutras."},
      // Formulas as the lab reads them, elements outside the keys by name.
      {"He + H2 -> HeH2", "\"He\": fórmula inválida na posição 1: \"He\" não está entre os 58 "
                          "elementos do programa"},
      {"H2Q -> H2",
       "\"H2Q\": fórmula inválida na posição 3: \"Q\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)"},
      // Numbers too large for exact whole arithmetic are refused, never wrapped.
      {"C9999999999999H9999999999997 + O9999999999991 -> CO2 + H2O",
       "Os números desta equação são grandes demais para equilibrá-la com exatidão."},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Answer(one.equation), one.answer) << one.equation;
  }
}

}  // namespace
}  // namespace pesolab
