// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's four parts on the shared model: what each shows for the
// examples a student or a technician would try, and what each refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/lab_composition.h"
#include "frontend/lab_dilution.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_solution.h"

namespace pesolab {
namespace {

using enum LabUnit;

std::vector<std::string> Values(const LabResult& result) {
  std::vector<std::string> values;
  for (const LabLine& line : result.lines) {
    values.push_back(line.label + " = " + line.value);
  }
  return values;
}

TEST(LabCompositionTest, RowsMolarMassAndHillFormula) {
  const LabComposition water = ComputeComposition("H2O", '.');
  ASSERT_EQ(water.message, "");
  EXPECT_EQ(water.molarMassText, "18.0148000000 g/mol");
  ASSERT_EQ(water.rows.size(), 2u);
  EXPECT_EQ(water.rows[0].symbol, "H");
  EXPECT_EQ(water.rows[0].name, "Hidrogênio");
  EXPECT_EQ(water.rows[0].count, 2u);
  EXPECT_EQ(water.rows[0].massText, "2.01580000000");
  EXPECT_EQ(water.rows[0].percentText, "11.1896884783");
  EXPECT_EQ(water.rows[1].percentText, "88.8103115216");
  EXPECT_EQ(water.hill, "H2O");
  EXPECT_EQ(ComputeComposition("C2H5OH", '.').hill, "C2H6O");
}

TEST(LabCompositionTest, TableAsTsvAndCsv) {
  const LabComposition salt = ComputeComposition("NaCl", ',');
  EXPECT_EQ(CompositionTable(salt, LabTableFormat::kTsv),
            "Símbolo\tElemento\tÁtomos\tMassa (g/mol)\tMassa (%)\n"
            "Na\tSódio\t1\t22,9899999999\t39,3374741200\n"
            "Cl\tCloro\t1\t35,4529999999\t60,6625258799\n"
            "\n"
            "Fórmula de Hill\tMassa molar (g/mol)\n"
            "ClNa\t58,4429999999\n");
  // Quoted, so that the "," mark stays inside its cell.
  const std::string csv = CompositionTable(salt, LabTableFormat::kCsv);
  EXPECT_NE(csv.find("\n\"Na\",\"Sódio\",\"1\",\"22,9899999999\",\"39,3374741200\"\n"),
            std::string::npos)
      << csv;
}

TEST(LabCompositionTest, RefusalsAreTheCommandLines) {
  EXPECT_EQ(ComputeComposition("H2O)", '.').message,
            "fórmula inválida na posição 4: fecha um grupo que não foi aberto");
  EXPECT_EQ(ComputeComposition("", '.').message, "Introduza a fórmula primeiro!");
  EXPECT_EQ(ComputeComposition("C99999999H", '.').message, "ERRO - Valores Inválidos !");
}

TEST(LabSolutionTest, MassToWeighAndConcentrationObtained) {
  struct Case {
    LabSolutionInput input;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.1", kMolPerLiter, "250", kMilliliter},
       {"Massa molar = 58.4429999999 g/mol", "Quantidade de matéria = 25 mmol",
        "Massa a pesar = 1.46107499999 g (1461.07499999 mg)"}},
      // The same solution in other units, and with a comma.
      {{"NaCl", SolutionDirection::kMassFromConcentration, "100", kMillimolPerLiter, "0,25",
        kLiter},
       {"Massa molar = 58.4429999999 g/mol", "Quantidade de matéria = 25 mmol",
        "Massa a pesar = 1.46107499999 g (1461.07499999 mg)"}},
      // Below 1 g the mass shows in mg first.
      {{"H2O", SolutionDirection::kMassFromConcentration, "0.5", kMolPerLiter, "1", kMilliliter},
       {"Massa molar = 18.0148000000 g/mol", "Quantidade de matéria = 0.5 mmol",
        "Massa a pesar = 9.00740000000 mg (0.00900740000 g)"}},
      // A mass concentration gives the mass without the molar mass.
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.9", kPercentMassPerVolume, "500",
        kMilliliter},
       {"Massa molar = 58.4429999999 g/mol", "Quantidade de matéria = 76.9981007135 mmol",
        "Massa a pesar = 4.5 g (4500 mg)"}},
      {{"NaCl", SolutionDirection::kConcentrationFromMass, "", kMolPerLiter, "250", kMilliliter,
        "1.46107499999", kGram},
       {"Massa molar = 58.4429999999 g/mol", "Quantidade de matéria = 24.9999999998 mmol",
        "Concentração = 0.09999999999 mol/L", "Massa = 1.46107499999 g (1461.07499998 mg)"}},
      {{"NaCl", SolutionDirection::kConcentrationFromMass, "", kGramPerLiter, "250", kMilliliter,
        "1461", kMilligram},
       {"Massa molar = 58.4429999999 g/mol", "Quantidade de matéria = 24.9987166983 mmol",
        "Concentração = 5.84399999999 g/L", "Massa = 1.46099999999 g (1461 mg)"}},
  };
  for (const Case& c : cases) {
    const LabSolution solution = ComputeSolution(c.input, '.');
    EXPECT_EQ(solution.message, "") << c.input.formula;
    EXPECT_EQ(Values(solution), c.lines) << c.input.formula;
  }
}

TEST(LabSolutionTest, EachRefusalNamesItsField) {
  struct Case {
    LabSolutionInput input;
    std::string message;
  };
  const Case cases[] = {
      {{"NaCl", SolutionDirection::kMassFromConcentration, "abc", kMolPerLiter, "250", kMilliliter},
       "Concentração: Entre com valores numéricos."},
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.1", kMolPerLiter, "", kMilliliter},
       "Volume: Entre com valores numéricos."},
      {{"NaCl", SolutionDirection::kMassFromConcentration, "-1", kMolPerLiter, "250", kMilliliter},
       "Concentração: o valor deve ser maior que zero."},
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.1", kMolPerLiter, "0", kMilliliter},
       "Volume: o valor deve ser maior que zero."},
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.001", kMolPerLiter, "250",
        kMilliliter},
       "Concentração: o valor deve ser maior que 0.001."},
      {{"NaCl", SolutionDirection::kMassFromConcentration, "1E39", kMolPerLiter, "250",
        kMilliliter},
       "Concentração: o valor é grande demais."},
      {{"NaCl", SolutionDirection::kConcentrationFromMass, "", kMolPerLiter, "250", kMilliliter,
        "1,2,3", kGram},
       "Massa: Entre com valores numéricos."},
      // The amount in mmol goes through the key's floor, the formula its limit.
      {{"NaCl", SolutionDirection::kMassFromConcentration, "0.002", kMicromolPerLiter, "250",
        kMilliliter},
       "ERRO - Valores Inválidos !"},
      {{"C90H", SolutionDirection::kMassFromConcentration, "1", kMolPerLiter, "1", kMilliliter},
       "ERRO - Valores Inválidos !"},
      {{"", SolutionDirection::kMassFromConcentration, "1", kMolPerLiter, "1", kMilliliter},
       "Introduza a fórmula primeiro!"},
      {{"H2O", SolutionDirection::kMassFromConcentration, "1E20", kMolPerLiter, "1E20", kLiter},
       "Quantidade de matéria: o resultado é grande demais para guardar."},
      {{"H2O", SolutionDirection::kMassFromConcentration, "1", kMilliliter, "1", kMilliliter},
       "Concentração: esta unidade não serve aqui."},
  };
  for (const Case& c : cases) {
    const LabSolution solution = ComputeSolution(c.input, '.');
    EXPECT_EQ(solution.message, c.message) << c.input.concentration << " " << c.input.volume;
    EXPECT_TRUE(solution.lines.empty());
  }
}

TEST(LabDilutionTest, TheBlankValueIsFound) {
  struct Case {
    LabDilutionInput input;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"", {"1", "", "0.1", "100"}}, {"V1 = 10 mL", "Solvente a acrescentar (V2 − V1) = 90 mL"}},
      {{"", {"1", "10", "0.1", "?"}}, {"V2 = 100 mL", "Solvente a acrescentar (V2 − V1) = 90 mL"}},
      {{"", {"", "10", "0,1", "100"}},
       {"C1 = 1 mol/L", "Solvente a acrescentar (V2 − V1) = 90 mL"}},
      {{"", {"1", "10", "", "0.1"}, {kMolPerLiter, kMilliliter, kMillimolPerLiter, kLiter}},
       {"C2 = 100 mmol/L", "Solvente a acrescentar (V2 − V1) = 0.09000000000 L"}},
      // Between a molar and a mass concentration, through the molar mass.
      {{"NaCl",
        {"1", "", "5.8443", "100"},
        {kMolPerLiter, kMilliliter, kGramPerLiter, kMilliliter}},
       {"Massa molar = 58.4429999999 g/mol", "V1 = 10 mL",
        "Solvente a acrescentar (V2 − V1) = 90 mL"}},
      // C2 equal to C1: the solution stays as it is, and says so.
      {{"", {"1", "", "1", "250"}},
       {"V1 = 250 mL", "Solvente a acrescentar (V2 − V1) = nenhum (C2 igual a C1)"}},
      // The stored quotient's own digits; still no solvent, V1 is V2.
      {{"", {"0.3", "", "0.3", "250"}},
       {"V1 = 249.999999999 mL", "Solvente a acrescentar (V2 − V1) = nenhum (C2 igual a C1)"}},
      {{"", {"0.5", "100", "", "100"}},
       {"C2 = 0.5 mol/L", "Solvente a acrescentar (V2 − V1) = nenhum (C2 igual a C1)"}},
  };
  for (const Case& c : cases) {
    const LabDilution dilution = ComputeDilution(c.input, '.');
    EXPECT_EQ(dilution.message, "");
    EXPECT_EQ(Values(dilution), c.lines);
  }
}

TEST(LabDilutionTest, Refusals) {
  struct Case {
    LabDilutionInput input;
    std::string message;
  };
  const Case cases[] = {
      {{"", {"1", "10", "0.1", "100"}},
       "Deixe em branco exatamente um dos quatro valores, o que quer calcular."},
      {{"", {"", "", "0.1", "100"}},
       "Deixe em branco exatamente um dos quatro valores, o que quer calcular."},
      {{"", {"1", "", "x", "100"}}, "C2: Entre com valores numéricos."},
      {{"", {"1", "", "0.1", "-100"}}, "V2: o valor deve ser maior que zero."},
      {{"", {"1", "", "5", "100"}, {kMolPerLiter, kMilliliter, kGramPerLiter, kMilliliter}},
       "Para passar de concentração em mol a concentração em massa, introduza a fórmula."},
      {{"", {"1", "", "5", "100"}, {kMolPerLiter, kMilligram, kMolPerLiter, kMilliliter}},
       "V1: esta unidade não serve aqui."},
      // A dilution never concentrates: C2 above C1, given or found.
      {{"", {"1", "", "5", "250"}}, "C2 maior que C1: uma diluição não concentra a solução"},
      {{"", {"0.1", "?", "1", "100"}}, "C2 maior que C1: uma diluição não concentra a solução"},
      {{"", {"1", "250", "", "100"}}, "C2 maior que C1: uma diluição não concentra a solução"},
      {{"", {"", "250", "1", "100"}}, "C2 maior que C1: uma diluição não concentra a solução"},
      {{"", {"1", "100", "1", ""}}, ""},
      // Compared once both are of one kind: 100 g/L of NaCl is 1.71 mol/L.
      {{"NaCl", {"1", "", "100", "100"}, {kMolPerLiter, kMilliliter, kGramPerLiter, kMilliliter}},
       "C2 maior que C1: uma diluição não concentra a solução"},
      {{"NaCl", {"2", "", "100", "100"}, {kMolPerLiter, kMilliliter, kGramPerLiter, kMilliliter}},
       ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeDilution(c.input, '.').message, c.message);
  }
}

LabEmpiricalInput Percentages(std::vector<LabEmpiricalRow> rows, std::string_view molarMass = {}) {
  LabEmpiricalInput input;
  input.rows = std::move(rows);
  input.molarMass = molarMass;
  return input;
}

TEST(LabEmpiricalTest, FormulasFromPercentagesAndMasses) {
  struct Case {
    LabEmpiricalInput input;
    std::vector<std::string> lines;
  };
  LabEmpiricalInput rest = Percentages({{"C", "40,0"}, {"H", "6.7"}, {"O", ""}});
  rest.completeWithRest = true;
  LabEmpiricalInput grams = Percentages({{"Fe", "2.233"}, {"O", "0.96"}});
  grams.basis = EmpiricalBasis::kGrams;
  const Case cases[] = {
      {Percentages({{"C", "40.0"}, {"H", "6.7"}, {"O", "53.3"}}),
       {"Razões (÷ a menor) = C 1; H 1.99607351919; O 1.00035361585", "Multiplicador = 1",
        "Fórmula empírica = CH2O", "Massa molar da fórmula empírica = 30.0258000000 g/mol"}},
      {Percentages({{"C", "40.0"}, {"H", "6.7"}, {"O", "53.3"}}, "180.16"),
       {"Razões (÷ a menor) = C 1; H 1.99607351919; O 1.00035361585", "Multiplicador = 1",
        "Fórmula empírica = CH2O", "Massa molar da fórmula empírica = 30.0258000000 g/mol",
        "Fórmula molecular = C6H12O6", "Massa molar da fórmula molecular = 180.154799999 g/mol"}},
      {rest,
       {"Razões (÷ a menor) = C 1; H 1.99607351919; O 1.00035361585", "Multiplicador = 1",
        "Fórmula empírica = CH2O", "Massa molar da fórmula empírica = 30.0258000000 g/mol"}},
      // Fe2O3: ratios 1 and 1.5, so the multiplier is 2.
      {grams,
       {"Razões (÷ a menor) = Fe 1; O 1.50063118308", "Multiplicador = 2",
        "Fórmula empírica = Fe2O3", "Massa molar da fórmula empírica = 159.686999999 g/mol"}},
  };
  for (const Case& c : cases) {
    const LabEmpirical result = ComputeEmpirical(c.input, '.');
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(Values(result), c.lines);
  }
}

TEST(LabEmpiricalTest, Refusals) {
  struct Case {
    LabEmpiricalInput input;
    std::string message;
  };
  LabEmpiricalInput gramsWithRest = Percentages({{"C", "1"}, {"H", ""}});
  gramsWithRest.basis = EmpiricalBasis::kGrams;
  gramsWithRest.completeWithRest = true;
  const Case cases[] = {
      {Percentages({{"C", "40"}, {"H", "6.7"}, {"O", "50"}}),
       "As porcentagens somam 96.7000000000 %; devem somar 100 % (com 0,5 % de tolerância para "
       "mais ou "
       "para menos)."},
      {Percentages({{"He", "50"}, {"H", "50"}}),
       "Elemento: He não está entre os 58 elementos das teclas; escolha Massas atômicas: atuais "
       "(IUPAC, 118 elementos)"},
      {Percentages({{"Xx", "50"}, {"H", "50"}}), "Elemento: \"Xx\" não é símbolo de elemento"},
      {Percentages({{"C", "50"}, {"C", "50"}}), "\"C\" aparece mais de uma vez."},
      {Percentages({}), "Introduza ao menos um elemento."},
      {Percentages({{"C", "50"}, {"H", "x"}}), "H (%): Entre com valores numéricos."},
      {gramsWithRest, "O resto só vale para porcentagens."},
      // Ratios 1 and 1.46, to two decimals: no multiplier up to 12 brings
      // 1.46 near a whole number. (To one decimal 11 does: C16O11.)
      {Percentages({{"C", "52.30"}, {"O", "47.70"}}, {}),
       "Nenhum multiplicador de 1 a 12 leva todas as razões, na precisão dos valores dados, a até "
       "0,05 de um número inteiro; veja as razões encontradas."},
      {Percentages({{"C", "40.0"}, {"H", "6.7"}, {"O", "53.3"}}, "100"),
       "A massa molar dada está a mais de 2 % de todo múltiplo da massa da fórmula empírica "
       "(30.0258000000 g/mol)."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeEmpirical(c.input, '.').message, c.message);
  }
}

TEST(LabEmpiricalTest, NoFittingMultiplierStillShowsTheRatios) {
  const LabEmpirical result = ComputeEmpirical(Percentages({{"C", "52.30"}, {"O", "47.70"}}), '.');
  ASSERT_FALSE(result.ok());
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0].label, "Razões (÷ a menor)");
  EXPECT_EQ(result.empirical, "");
}

// A result that stores as 0 would answer with a value no field takes, and
// one past the store has no digits: each is refused by the quantity's name,
// in every part that works such a result out.
TEST(LabResultLimitsTest, TooSmallOrTooLargeIsRefusedByName) {
  LabEmpiricalInput grams = Percentages({{"C", "1e38"}, {"H", "0.002"}});
  grams.basis = EmpiricalBasis::kGrams;
  const struct {
    const char* what;
    std::string message;
  } cases[] = {
      // A volume found too small: only V1 can be, V2 is never below V1.
      {"dilution underflow", ComputeDilution({"", {"1e38", "", "0.002", "0.002"}}, '.').message},
      {"dilution overflow", ComputeDilution({"", {"1e30", "1e30", "0.002", ""}}, '.').message},
      {"dilution, a value past the store in its base unit",
       ComputeDilution({"", {"1", "1e37", "0.1", ""}, {kMolPerLiter, kLiter, kMolPerLiter, kLiter}},
                       '.')
           .message},
      {"solution, concentration underflow",
       ComputeSolution({"NaCl", SolutionDirection::kConcentrationFromMass, "", kMolPerLiter, "1e38",
                        kLiter, "0.002", kMilligram},
                       '.')
           .message},
      {"solution, amount overflow",
       ComputeSolution({"NaCl", SolutionDirection::kMassFromConcentration, "1e30", kMolPerLiter,
                        "1e10", kLiter},
                       '.')
           .message},
      {"solution, mass overflow in the keys",
       ComputeSolution({"NaCl", SolutionDirection::kMassFromConcentration, "1e36", kMolPerLiter,
                        "10", kMilliliter},
                       '.')
           .message},
      {"empirical, ratios overflow", ComputeEmpirical(grams, '.').message},
  };
  const std::string expected[] = {
      "V1: o resultado é pequeno demais para guardar (daria 0).",
      "V2: o resultado é grande demais para guardar.",
      "V1: o resultado é grande demais para guardar.",
      "Concentração: o resultado é pequeno demais para guardar (daria 0).",
      "Quantidade de matéria: o resultado é grande demais para guardar.",
      "Massa: o resultado é grande demais para guardar.",
      "Razões (÷ a menor): o resultado é grande demais para guardar.",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].message, expected[i]) << cases[i].what;
  }
}

}  // namespace
}  // namespace pesolab
