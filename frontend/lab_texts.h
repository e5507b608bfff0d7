// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the lab (the window "Laboratório", its page panel and the
// command line's lab commands), in UTF-8, written once for all of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/visible_text.h"

namespace pesolab::lab_texts {

inline constexpr std::string_view kTitle = "Laboratório";
inline constexpr std::string_view kOpenLab = "Abrir o laboratório";
// The page's button once the panel is open: it closes it.
inline constexpr std::string_view kCloseLab = "Fechar o laboratório";

// The four parts.
inline constexpr std::string_view kComposition = "Composição";
inline constexpr std::string_view kSolution = "Solução";
inline constexpr std::string_view kDilution = "Diluição";
// Reads the same as kEmpiricalFormula, which labels a result line. They are separate constants, so
// rewording one leaves the other as it was.
inline constexpr std::string_view kEmpirical = "Fórmula empírica";

// Fields, as the messages name them.
inline constexpr std::string_view kFormula = "Fórmula";
inline constexpr std::string_view kConcentration = "Concentração";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kMass = "Massa";
inline constexpr std::string_view kMolarMass = "Massa molar";
inline constexpr std::string_view kC1 = "C1";
inline constexpr std::string_view kV1 = "V1";
inline constexpr std::string_view kC2 = "C2";
inline constexpr std::string_view kV2 = "V2";
inline constexpr std::string_view kElement = "Elemento";
inline constexpr std::string_view kRest = "o resto";
inline constexpr std::string_view kUnit = "unidade";
inline constexpr std::string_view kResult = "Resultado";
inline constexpr std::string_view kMolarMassGivenField = "Massa molar (g/mol)";
// The mode choices' names, for screen readers.
inline constexpr std::string_view kSolutionModeLabel = "O que calcular";
inline constexpr std::string_view kEmpiricalModeLabel = "Valores dados em";

// The choice of atomic weights, form-wide: its label and its two options
// (MassTable::kProgram, MassTable::kCurrent), and what a result says of the
// table it was worked out with.
inline constexpr std::string_view kMassesChoice = "Massas atômicas";
inline constexpr std::string_view kProgramMasses = "do programa (58 elementos)";
inline constexpr std::string_view kCurrentMasses = "atuais (IUPAC, 118 elementos)";
// How the lab's message for an element outside the keys' 58 says to choose
// the current table.
inline constexpr std::string_view kChooseCurrentMasses =
    "escolha Massas atômicas: atuais (IUPAC, 118 elementos)";

// Buttons and choices.
inline constexpr std::string_view kCalculate = "Calcular";
inline constexpr std::string_view kCopyTable = "Copiar a tabela";
inline constexpr std::string_view kDownloadCsv = "Baixar CSV";
// The same words as kMassToWeigh, the label Compute gives the resulting mass; a choice and its
// result read alike only while both are changed together.
inline constexpr std::string_view kMassFromConcentration = "Massa a pesar";
inline constexpr std::string_view kConcentrationFromMass = "Concentração obtida";
inline constexpr std::string_view kByPercent = "Porcentagens (%)";
inline constexpr std::string_view kByGrams = "Massas (g)";
inline constexpr std::string_view kByMilligrams = "Massas (mg)";
inline constexpr std::string_view kCompleteWithRest =
    "Completar 100 % com o elemento deixado em branco (o resto)";
inline constexpr std::string_view kDilutionHint =
    "C1·V1 = C2·V2: preencha três valores e deixe em branco o que quer calcular.";
// The tolerance is written out by hand here and again in kNoMultiplier, so a change to 0,05 has to
// be made in both texts.
inline constexpr std::string_view kEmpiricalHint =
    "Um elemento por linha; as razões se comparam com números inteiros com tolerância de 0,05.";

// The composition table's columns.
inline constexpr std::string_view kSymbolColumn = "Símbolo";
inline constexpr std::string_view kNameColumn = "Elemento";
inline constexpr std::string_view kCountColumn = "Átomos";
inline constexpr std::string_view kMassColumn = "Massa (g/mol)";
inline constexpr std::string_view kPercentColumn = "Massa (%)";

// Result lines. The first names what the result was worked out from.
inline constexpr std::string_view kComputedFrom = "Calculado com";
// Result lines.
inline constexpr std::string_view kHillFormula = "Fórmula de Hill";
inline constexpr std::string_view kAmountOfSubstance = "Quantidade de matéria";
inline constexpr std::string_view kMassToWeigh = "Massa a pesar";
inline constexpr std::string_view kSolventToAdd = "Solvente a acrescentar (V2 − V1)";
inline constexpr std::string_view kRatios = "Razões (÷ a menor)";
inline constexpr std::string_view kMultiplier = "Multiplicador";
inline constexpr std::string_view kEmpiricalFormula = "Fórmula empírica";
inline constexpr std::string_view kEmpiricalMass = "Massa molar da fórmula empírica";
inline constexpr std::string_view kMolecularFormula = "Fórmula molecular";
inline constexpr std::string_view kMolecularMass = "Massa molar da fórmula molecular";

// Messages. A field's message starts with the field's name and a colon.
inline constexpr std::string_view kNotPositive = "o valor deve ser maior que zero.";
inline constexpr std::string_view kTooLarge = "o valor é grande demais.";
inline constexpr std::string_view kResultTooLarge = "o resultado é grande demais para guardar.";
inline constexpr std::string_view kResultTooSmall =
    "o resultado é pequeno demais para guardar (daria 0).";
inline constexpr std::string_view kUnknownUnit = "unidade desconhecida.";
inline constexpr std::string_view kWrongUnitKind = "esta unidade não serve aqui.";
inline constexpr std::string_view kDilutionOneBlank =
    "Deixe em branco exatamente um dos quatro valores, o que quer calcular.";
inline constexpr std::string_view kUnknownTab = "Parte do laboratório desconhecida.";
inline constexpr std::string_view kDilutionConcentrates =
    "C2 maior que C1: uma diluição não concentra a solução";
inline constexpr std::string_view kNoSolventToAdd = "nenhum (C2 igual a C1)";
inline constexpr std::string_view kDilutionNeedsFormula =
    "Para passar de concentração em mol a concentração em massa, introduza a fórmula.";
inline constexpr std::string_view kEmpiricalNoElements = "Introduza ao menos um elemento.";
inline constexpr std::string_view kRestOnlyWithPercent = "O resto só vale para porcentagens.";
inline constexpr std::string_view kRestNeedsOneBlank =
    "Para completar com o resto, deixe em branco o valor de exatamente um elemento.";
inline constexpr std::string_view kRestNotPositive =
    "As outras porcentagens já somam 100 % ou mais: não sobra resto.";
inline constexpr std::string_view kNoMultiplier =
    "Nenhum multiplicador de 1 a 12 leva todas as razões, na precisão dos valores dados, a até "
    "0,05 de um número inteiro; veja as razões encontradas.";
inline constexpr std::string_view kEmpiricalImprecise =
    "Os valores têm casas decimais de menos para decidir a fórmula; dê-os com mais casas.";
inline constexpr std::string_view kCountsTooLarge =
    "As razões são grandes demais para uma fórmula que as teclas digitem.";

// Joins the two halves: kConcentration with kWrongUnitKind gives "Concentração: esta unidade não
// serve aqui." Neither half is escaped here, so text typed by the user must go through VisibleText
// before it is passed in.
inline std::string FieldMessage(std::string_view field, std::string_view text) {
  std::string message(field);
  message += ": ";
  message += text;
  return message;
}

// "0,001": the limit below which the input box refuses a value.
inline std::string BelowFloor(std::string_view floorText) {
  // Only the half after the colon: "0,001" gives "o valor deve ser maior que 0,001.", ready for
  // FieldMessage.
  return "o valor deve ser maior que " + std::string(floorText) + ".";
}

// A symbol that names no element (as typed, through the one escaping
// function); one that names an element no key has gets the formula's own
// words (FormulaErrorText).
inline std::string NotAnElement(std::string_view symbol) {
  return "\"" + VisibleText(symbol) + "\" não é símbolo de elemento";
}
inline std::string ElementTwice(std::string_view symbol) {
  return "\"" + VisibleText(symbol) + "\" aparece mais de uma vez.";
}
inline std::string PercentSum(std::string_view sum) {
  return "As porcentagens somam " + std::string(sum) +
         " %; devem somar 100 % (com 0,5 % de tolerância para mais ou para menos).";
}
// Values whose precision leaves more than one formula: the first of them
// (at most kMaxEmpiricalCandidates, fewest atoms first) and how many there are.
inline constexpr std::size_t kMaxEmpiricalCandidates = 3;
inline std::string EmpiricalAmbiguous(const std::vector<std::string>& formulas, std::size_t total) {
  std::string text = "Na precisão dos valores dados cabe mais de uma fórmula";
  if (total > formulas.size()) {
    text = "Na precisão dos valores dados cabem " + std::to_string(total) + " fórmulas; as menores";
  }
  text += ": ";
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (i > 0) {
      text += i + 1 < formulas.size() || total > formulas.size() ? ", " : " ou ";
    }
    text += formulas[i];
  }
  return text + ". Dê os valores com mais casas decimais.";
}
inline std::string MolecularTooFar(std::string_view empiricalMass) {
  return "A massa molar dada está a mais de 2 % de todo múltiplo da massa da fórmula "
         "empírica (" +
         std::string(empiricalMass) + ").";
}

}  // namespace pesolab::lab_texts
