// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the lab's reaction part (its tab, the page's panel and the
// command line's reaction command), in UTF-8, written once for all of them.
// What the user typed is quoted through VisibleText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/visible_text.h"

namespace pesolab::reaction_texts {

inline constexpr std::string_view kReaction = "Reação";
inline constexpr std::string_view kEquation = "Equação";
inline constexpr std::string_view kAmounts = "Quantidades";
inline constexpr std::string_view kAmountsHint =
    "Uma espécie por linha, como \"H2 = 4 g\": g, mg, kg, mol, mmol, ou concentração e volume "
    "(\"HCl = 0,1 mol/L 25 mL\"). Dado um reagente, a quantidade de um produto é a obtida.";
inline constexpr std::string_view kBalanced = "Equação equilibrada";

// The table's columns.
inline constexpr std::string_view kSpeciesColumn = "Espécie";
inline constexpr std::string_view kCoefficientColumn = "Coeficiente";
inline constexpr std::string_view kMolarMassColumn = "Massa molar (g/mol)";
inline constexpr std::string_view kAmountColumn = "Quantidade (mmol)";
inline constexpr std::string_view kMassColumn = "Massa";
inline constexpr std::string_view kRoleColumn = "Papel";

// Roles.
inline constexpr std::string_view kReactant = "reagente";
inline constexpr std::string_view kLimiting = "limitante";
inline constexpr std::string_view kExcess = "em excesso";
inline constexpr std::string_view kProduct = "produto";

// Result lines.
inline constexpr std::string_view kLimitingReagent = "Reagente limitante";
inline std::string LeftOf(std::string_view species) {
  return "Sobra de " + VisibleText(species);
}
inline std::string YieldOf(std::string_view species) {
  return "Rendimento de " + VisibleText(species);
}

// Reading the equation.
inline constexpr std::string_view kNoArrow =
    "A equação precisa de uma seta entre os reagentes e os produtos: ->, →, ⟶, =, <=> ou ⇌.";
inline constexpr std::string_view kNoReactants = "Faltam os reagentes, antes da seta.";
inline constexpr std::string_view kNoProducts = "Faltam os produtos, depois da seta.";
inline constexpr std::string_view kEmptySpecies = "Falta uma espécie junto de um \"+\".";

inline std::string Quoted(std::string_view text) {
  return "\"" + VisibleText(text) + "\"";
}
inline std::string SeveralArrows(std::string_view second) {
  return "A equação tem mais de uma seta (a segunda é " + Quoted(second) + ").";
}
inline std::string Charge(std::string_view species) {
  return Quoted(species) +
         ": íons e elétrons ainda não são lidos; escreva a reação com espécies neutras.";
}
inline std::string NoFormula(std::string_view species) {
  return Quoted(species) + ": falta a fórmula depois do coeficiente.";
}
inline std::string ZeroCoefficient(std::string_view species) {
  return Quoted(species) + ": o coeficiente deve ser maior que zero.";
}
inline std::string CoefficientTooLong(std::string_view species) {
  return Quoted(species) + ": o coeficiente tem mais de 13 algarismos.";
}
inline std::string OnBothSides(std::string_view formula) {
  return Quoted(formula) +
         " aparece dos dois lados da equação; escreva cada espécie de um lado só.";
}
inline std::string WrittenTwice(std::string_view formula) {
  return Quoted(formula) +
         " aparece duas vezes do mesmo lado; escreva-a uma vez, com a soma dos coeficientes.";
}
inline std::string BadSpecies(std::string_view formula, std::string_view reason) {
  return Quoted(formula) + ": " + std::string(reason);
}

// Balancing.
inline std::string OneSided(std::string_view element, bool onReactantSide) {
  return "Não há como equilibrar: " + std::string(element) + " só aparece nos " +
         (onReactantSide ? "reagentes." : "produtos.");
}
inline std::string NoSolution(std::string_view element) {
  return "Não há coeficientes que equilibrem esta equação: ao equilibrar " + std::string(element) +
         " com os elementos antes dele, todos teriam de ser zero.";
}
inline std::string GivenUnbalanced(std::string_view element) {
  return "Os coeficientes dados não equilibram " + std::string(element) + ".";
}
inline std::string Independent(std::size_t count) {
  const std::string n = std::to_string(count);
  return "Há " + n + " reações independentes entre estas espécies: dê os coeficientes de " + n +
         " espécies para decidir a reação.";
}
inline std::string StillIndependent(std::size_t count) {
  const std::string n = std::to_string(count);
  if (count == 1) {
    return "Os coeficientes dados ainda deixam 1 reação independente a mais: dê o coeficiente "
           "de mais 1 espécie.";
  }
  return "Os coeficientes dados ainda deixam " + n +
         " reações independentes a mais: dê os coeficientes de mais " + n + " espécies.";
}
inline std::string NotWhole(std::string_view species, std::int64_t numerator,
                            std::int64_t denominator) {
  return "Com os coeficientes dados, " + Quoted(species) + " teria coeficiente " +
         std::to_string(numerator) + "/" + std::to_string(denominator) + ", que não é inteiro.";
}
inline std::string TakesNoPart(std::string_view species) {
  return Quoted(species) + " não participa da reação.";
}
inline std::string OtherSide(std::string_view species) {
  return Quoted(species) + " precisaria estar do outro lado.";
}
inline constexpr std::string_view kTooLarge =
    "Os números desta equação são grandes demais para equilibrá-la com exatidão.";

// Amounts. A species' message starts with its formula and a colon
// (lab_texts::FieldMessage).
inline constexpr std::string_view kMissingUnit =
    "falta a unidade (g, mg, kg, mol, mmol, ou concentração e volume).";
inline constexpr std::string_view kSolutionNeedsBoth =
    "uma solução se dá com a concentração e o volume (\"0,1 mol/L 25 mL\").";
inline constexpr std::string_view kGivenTwice = "quantidade dada duas vezes.";
inline constexpr std::string_view kSeveralProductsOnly =
    "Dê a quantidade de um reagente, ou de um produto só.";
inline std::string NotInEquation(std::string_view species) {
  return Quoted(species) + " não está na equação.";
}

}  // namespace pesolab::reaction_texts
