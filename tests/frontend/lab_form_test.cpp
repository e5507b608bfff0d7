// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's form as data: a form every face can build without a dangling
// name, the fields each mode reads, and each tab worked out from its values
// with the answer naming what it was worked out from.
#include "frontend/lab_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace pesolab {
namespace {

using enum LabUnit;

const LabTabForm& Tab(std::string_view id) {
  const LabTabForm* tab = FindLabTab(id);
  EXPECT_NE(tab, nullptr) << id;
  return *tab;
}

// The tab's defaults with the fields given by id filled in.
LabValues Filled(const LabTabForm& tab, std::string formula,
                 std::initializer_list<std::pair<std::string_view, std::string>> texts,
                 std::size_t mode = 0) {
  LabValues values = DefaultValues(tab);
  values.formula = std::move(formula);
  values.mode = mode;
  for (const auto& [id, text] : texts) {
    const std::size_t index = FieldIndex(tab, id);
    EXPECT_LT(index, tab.fields.size()) << id;
    values.fields.at(index).text = text;
  }
  return values;
}

TEST(LabFormTest, EveryTabIsWellFormed) {
  const LabForm& form = LabFormData();
  std::vector<std::string_view> titles;
  for (const LabTabForm& tab : form.tabs) {
    titles.push_back(tab.title);
    ASSERT_NE(tab.compute, nullptr) << tab.id;
    std::set<std::string_view> ids;
    for (const LabFieldForm& field : tab.fields) {
      EXPECT_TRUE(ids.insert(field.id).second) << tab.id << " repeats " << field.id;
      EXPECT_FALSE(field.label.empty()) << field.id;
      if (!field.unitKinds.empty()) {
        const LabUnitKind kind = InfoOf(field.defaultUnit).kind;
        EXPECT_NE(std::find(field.unitKinds.begin(), field.unitKinds.end(), kind),
                  field.unitKinds.end())
            << field.id << "'s default is not among its units";
      }
      EXPECT_TRUE(!field.unitFromMode || !tab.modes.empty()) << field.id;
    }
    for (const LabModeForm& mode : tab.modes) {
      for (auto names : {mode.unused, mode.unitOnly}) {
        for (std::string_view id : names) {
          EXPECT_TRUE(ids.contains(id)) << tab.id << ": a mode names no field " << id;
        }
      }
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string_view>{"Composição", "Solução", "Diluição",
                                                   "Fórmula empírica", "Reação"}));
  EXPECT_EQ(form.title, "Laboratório");
}

TEST(LabFormTest, EachModeDisablesWhatItDoesNotRead) {
  struct Case {
    std::string_view tab;
    std::size_t mode;
    std::string_view field;
    LabFieldUse use;
  };
  const Case cases[] = {
      {"solution", 0, "concentration", LabFieldUse::kUsed},
      {"solution", 0, "mass", LabFieldUse::kUnused},
      // The concentration found is given in the concentration's unit.
      {"solution", 1, "concentration", LabFieldUse::kUnitOnly},
      {"solution", 1, "mass", LabFieldUse::kUsed},
      {"empirical", 0, "rest", LabFieldUse::kUsed},
      {"empirical", 1, "rest", LabFieldUse::kUnused},
      {"empirical", 2, "rest", LabFieldUse::kUnused},
      {"empirical", 2, "value1", LabFieldUse::kUsed},
      {"dilution", 0, "v2", LabFieldUse::kUsed},
  };
  for (const Case& c : cases) {
    const LabTabForm& tab = Tab(c.tab);
    EXPECT_EQ(FieldUse(tab, c.mode, FieldIndex(tab, c.field)), c.use)
        << c.tab << " " << c.mode << " " << c.field;
  }
}

TEST(LabFormTest, DefaultsAreTheUnitsEachFieldStartsWith) {
  const LabTabForm& dilution = Tab("dilution");
  const LabValues values = DefaultValues(dilution);
  ASSERT_EQ(values.fields.size(), 4u);
  EXPECT_EQ(values.fields[0].unit, kMolPerLiter);
  EXPECT_EQ(values.fields[1].unit, kMilliliter);
  const LabTabForm& solution = Tab("solution");
  EXPECT_EQ(DefaultValues(solution).fields[FieldIndex(solution, "mass")].unit, kMilligram);
}

TEST(LabFormTest, EachAnswerNamesWhatItWasWorkedOutFrom) {
  struct Case {
    LabValues values;
    std::string_view tab;
    std::string text;
  };
  const LabTabForm& solution = Tab("solution");
  LabValues inLitres = Filled(solution, "KCl", {{"concentration", "0.1"}, {"volume", "0,25"}});
  inLitres.fields[FieldIndex(solution, "volume")].unit = kLiter;
  LabValues empirical = Filled(Tab("empirical"), "NaCl",
                               {{"element1", "C"},
                                {"value1", "40.0"},
                                {"element2", "H"},
                                {"value2", "6.7"},
                                {"element3", "O"},
                                {"value3", "53.3"},
                                {"molarMass", "180.16"}});
  const Case cases[] = {
      {Filled(Tab("composition"), " NaCl ", {}), "composition",
       "Calculado com: NaCl; Massas atômicas: do programa (58 elementos)\nMassa molar: "
       "58.4429999999 g/mol\nFórmula de Hill: ClNa"},
      {Filled(solution, "NaCl", {{"concentration", "0,1"}, {"volume", "250"}}), "solution",
       "Calculado com: NaCl; Concentração = 0,1 mol/L; Volume = 250 mL; Massas atômicas: do "
       "programa (58 elementos)\n"
       "Massa molar: 58.4429999999 g/mol\nQuantidade de matéria: 25 mmol\n"
       "Massa a pesar: 1.46107499999 g (1461.07499999 mg)"},
      {inLitres, "solution",
       "Calculado com: KCl; Concentração = 0.1 mol/L; Volume = 0,25 L; Massas atômicas: do "
       "programa (58 elementos)\n"
       "Massa molar: 74.5509999999 g/mol\nQuantidade de matéria: 25 mmol\n"
       "Massa a pesar: 1.86377499999 g (1863.77500000 mg)"},
      {Filled(Tab("dilution"), "", {{"c1", "1"}, {"c2", "0.1"}, {"v2", "100"}}), "dilution",
       "Calculado com: C1 = 1 mol/L; C2 = 0.1 mol/L; V2 = 100 mL; Massas atômicas: do programa (58 "
       "elementos)\nV1: 10 mL\n"
       "Solvente a acrescentar (V2 − V1): 90 mL"},
      {empirical, "empirical",
       "Calculado com: C = 40.0 %; H = 6.7 %; O = 53.3 %; Massa molar (g/mol) = 180.16; Massas "
       "atômicas: do programa (58 elementos)\n"},
  };
  for (const Case& c : cases) {
    const LabAnswer answer = ComputeLabTab(Tab(c.tab), c.values, '.');
    EXPECT_TRUE(LabResultText(answer.result).starts_with(c.text)) << c.tab << ":\n"
                                                                  << LabResultText(answer.result);
  }
}

TEST(LabFormTest, AFieldTheModeDoesNotUseIsNotRead) {
  const LabTabForm& solution = Tab("solution");
  // "Massa a pesar" with a mass typed: the mass has no say, not even a refusal.
  const LabValues withMass =
      Filled(solution, "NaCl", {{"concentration", "1"}, {"volume", "10"}, {"mass", "x"}});
  const LabAnswer toWeigh = ComputeLabTab(solution, withMass, '.');
  ASSERT_TRUE(toWeigh.result.ok()) << toWeigh.result.message;
  EXPECT_EQ(
      toWeigh.result.lines[0].value,
      "NaCl; Concentração = 1 mol/L; Volume = 10 mL; Massas atômicas: do programa (58 elementos)");
  // "Concentração obtida": the concentration's text is not read, its unit is.
  LabValues obtained =
      Filled(solution, "NaCl", {{"concentration", "x"}, {"volume", "100"}, {"mass", "584.43"}}, 1);
  obtained.fields[FieldIndex(solution, "concentration")].unit = kGramPerLiter;
  const LabAnswer found = ComputeLabTab(solution, obtained, '.');
  ASSERT_TRUE(found.result.ok()) << found.result.message;
  EXPECT_EQ(
      found.result.lines[0].value,
      "NaCl; Volume = 100 mL; Massa = 584.43 mg; Massas atômicas: do programa (58 elementos)");
  EXPECT_EQ(found.result.lines[3].value, "5.84429999999 g/L");
  // Masses in g with "o resto" checked: the check has no say.
  const LabTabForm& empirical = Tab("empirical");
  LabValues grams =
      Filled(empirical, "", {{"element1", "Na"}, {"value1", "2.3"}, {"element2", "Cl"}}, 1);
  grams.fields[FieldIndex(empirical, "rest")].checked = true;
  // Read, it would refuse "O resto só vale para porcentagens."
  EXPECT_EQ(ComputeLabTab(empirical, grams, '.').result.message,
            "Cl (g): Entre com valores numéricos.");
}

TEST(LabFormTest, ValuesFromAFaceNeverReadPastTheForm) {
  const LabTabForm& dilution = Tab("dilution");
  LabValues shortValues;
  shortValues.fields = {{"1", kMolPerLiter, false}};
  shortValues.mode = 7;
  EXPECT_EQ(ComputeLabTab(dilution, shortValues, '.').result.message,
            "Deixe em branco exatamente um dos quatro valores, o que quer calcular.");
}

TEST(LabFormTest, CompositionGivesItsTableToShowAndToCopy) {
  const LabAnswer answer =
      ComputeLabTab(Tab("composition"), Filled(Tab("composition"), "H2O", {}), ',');
  ASSERT_EQ(answer.table.size(), 2u);
  EXPECT_EQ(answer.table[0],
            (std::vector<std::string>{"H", "Hidrogênio", "2", "2,01580000000", "11,1896884783"}));
  EXPECT_TRUE(answer.tsv.ends_with("\nFórmula de Hill\tMassa molar (g/mol)\nH2O\t18,0148000000\n"))
      << answer.tsv;
  EXPECT_TRUE(answer.csv.starts_with("\"Símbolo\",")) << answer.csv;
  const LabAnswer refused =
      ComputeLabTab(Tab("composition"), Filled(Tab("composition"), "Xx", {}), ',');
  EXPECT_FALSE(refused.result.ok());
  EXPECT_TRUE(refused.table.empty());
  EXPECT_TRUE(refused.tsv.empty());
}

TEST(LabFormTest, ReactionReadsTheEquationAndEachSpeciesAmount) {
  const LabTabForm& tab = Tab("reaction");
  const LabAnswer answer = ComputeLabTab(
      tab, Filled(tab, "", {{"equation", "N2 + H2 -> NH3"}, {"amount2", " H2 = 3 mmol "}}), ',');
  ASSERT_TRUE(answer.result.ok()) << answer.result.message;
  EXPECT_EQ(
      LabResultText(answer.result),
      "Calculado com: N2 + H2 -> NH3; H2 = 3 mmol; Massas atômicas: do programa (58 elementos)\n"
      "Equação equilibrada: N2 + 3 H2 -> 2 NH3\nReagente limitante: H2");
  ASSERT_EQ(answer.table.size(), 3u);
  EXPECT_EQ(answer.table[0], (std::vector<std::string>{"N2", "1", "28,0139999999", "1",
                                                       "28,0139999999 mg", "reagente"}));
  EXPECT_TRUE(answer.tsv.starts_with("Espécie\tCoeficiente\t")) << answer.tsv;
  EXPECT_TRUE(
      answer.csv.ends_with("\n\"NH3\",\"2\",\"17,0307000000\",\"2\",\"34,0614000000 mg\","
                           "\"produto\"\n"))
      << answer.csv;
  // An amount without its species, and a refusal with no table left.
  EXPECT_EQ(
      ComputeLabTab(tab, Filled(tab, "", {{"equation", "N2 + H2 -> NH3"}, {"amount1", "4 g"}}), ',')
          .result.message,
      "Quantidade 1: escreva a espécie, \"=\" e a quantidade (\"H2 = 4 g\").");
  const LabAnswer refused =
      ComputeLabTab(tab, Filled(tab, "", {{"equation", "C + O2 -> CO + CO2"}}), ',');
  EXPECT_FALSE(refused.result.ok());
  EXPECT_TRUE(refused.table.empty());
  EXPECT_TRUE(refused.tsv.empty());
}

TEST(LabFormTest, HintsUseTheDecimalMarkInUse) {
  const LabTabForm& empirical = Tab("empirical");
  const std::string point = HintText(empirical, '.');
  const std::string comma = HintText(empirical, ',');
  EXPECT_NE(point.find("0.05"), std::string::npos) << point;
  EXPECT_EQ(point.find("0,05"), std::string::npos) << point;
  EXPECT_NE(comma.find("0,05"), std::string::npos) << comma;
  // A comma between words stays a comma.
  EXPECT_EQ(HintText(Tab("dilution"), '.'), HintText(Tab("dilution"), ','));
}

TEST(LabFormTest, TheChoiceOfAtomicWeightsReachesEveryTabAndEveryAnswerNamesIt) {
  const LabForm& form = LabFormData();
  ASSERT_EQ(form.choices.size(), 1u);
  const LabChoiceForm& masses = form.choices[0];
  EXPECT_EQ(masses.id, kMassesChoiceId);
  EXPECT_EQ(masses.label, "Massas atômicas");
  ASSERT_EQ(masses.options.size(), 2u);
  EXPECT_EQ(masses.options[0], "do programa (58 elementos)");
  EXPECT_EQ(masses.options[1], "atuais (IUPAC, 118 elementos)");

  const LabTabForm& composition = *FindLabTab("composition");
  LabValues values = DefaultValues(composition);
  values.formula = "XeF4";
  EXPECT_EQ(ChosenMasses(values), MassTable::kProgram);
  EXPECT_EQ(LabResultText(ComputeLabTab(composition, values, '.').result),
            "fórmula inválida na posição 1: Xe não está entre os 58 elementos das teclas; escolha "
            "Massas atômicas: atuais (IUPAC, 118 elementos)");
  values.choices[0] = 1;
  EXPECT_EQ(ChosenMasses(values), MassTable::kCurrent);
  EXPECT_EQ(LabResultText(ComputeLabTab(composition, values, '.').result),
            "Calculado com: XeF4; Massas atômicas: atuais (IUPAC, 118 elementos)\n"
            "Massa molar: 207.286612648 g/mol\nFórmula de Hill: F4Xe");

  // Every tab that reads a formula reads it with the chosen table, and an
  // element without a standard weight has its note under the answer.
  for (const LabTabForm& tab : form.tabs) {
    if (!tab.usesFormula) {
      continue;
    }
    LabValues technetium = DefaultValues(tab);
    technetium.formula = "TcO2";
    technetium.choices[0] = 1;
    for (std::size_t i = 0; i < tab.fields.size(); ++i) {
      technetium.fields[i].text = "1";
    }
    const LabAnswer answer = ComputeLabTab(tab, technetium, '.');
    EXPECT_EQ(answer.result.message.find("58 elementos"), std::string::npos) << tab.id;
    if (answer.result.ok() && tab.id != "dilution") {
      EXPECT_NE(LabResultText(answer.result)
                    .find("\nTc não tem massa atômica padrão: usado 97, o número de massa do seu "
                          "isótopo de vida mais longa"),
                std::string::npos)
          << tab.id;
    }
  }
}

}  // namespace
}  // namespace pesolab
