// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's lab panel reads from the core: its texts and each part's
// result, from the fields as typed.
#include "web/core/lab_json.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

TEST(LabJsonTest, TextsAndUnitsComeFromTheSharedTexts) {
  const std::string texts = LabTextsJson();
  EXPECT_NE(texts.find("\"title\":\"Laboratório\""), std::string::npos);
  EXPECT_NE(texts.find("\"parts\":[\"Composição\",\"Solução\",\"Diluição\",\"Fórmula empírica\"]"),
            std::string::npos);
  EXPECT_NE(texts.find("{\"value\":\"umol/L\",\"text\":\"µmol/L\"}"), std::string::npos);
  EXPECT_NE(texts.find("\"volume\":[{\"value\":\"mL\",\"text\":\"mL\"},{\"value\":\"L\""),
            std::string::npos);
}

TEST(LabJsonTest, EachPartFromItsFields) {
  EXPECT_EQ(LabCompositionJson("H2O", '.'),
            "{\"message\":\"\",\"molarMass\":\"18.0148000000 g/mol\",\"hill\":\"H2O\",\"rows\":["
            "[\"H\",\"Hidrogênio\",\"2\",\"2.01580000000\",\"11.1896884783\"],"
            "[\"O\",\"Oxigênio\",\"1\",\"15.9989999999\",\"88.8103115216\"]],"
            "\"csv\":\"\\\"Símbolo\\\",\\\"Elemento\\\",\\\"Átomos\\\",\\\"Massa (g/mol)\\\","
            "\\\"Massa (%)\\\"\\n\\\"H\\\",\\\"Hidrogênio\\\",\\\"2\\\",\\\"2.01580000000\\\","
            "\\\"11.1896884783\\\"\\n\\\"O\\\",\\\"Oxigênio\\\",\\\"1\\\",\\\"15.9989999999\\\","
            "\\\"88.8103115216\\\"\\n\\n\\\"Fórmula de Hill\\\",\\\"Massa molar (g/mol)\\\"\\n"
            "\\\"H2O\\\",\\\"18.0148000000\\\"\\n\",\"tsv\":\"Símbolo\\tElemento\\tÁtomos\\tMassa "
            "(g/mol)\\tMassa (%)\\n"
            "H\\tHidrogênio\\t2\\t2.01580000000\\t11.1896884783\\n"
            "O\\tOxigênio\\t1\\t15.9989999999\\t88.8103115216\\n"
            "\\nFórmula de Hill\\tMassa molar (g/mol)\\nH2O\\t18.0148000000\\n\"}");
  EXPECT_EQ(LabCompositionJson("Xx", '.'),
            "{\"message\":\"fórmula inválida na posição 1: \\\"X\\\" não é símbolo de elemento, "
            "algarismo, parêntese, colchete nem separador (· . *)\"}");
  EXPECT_EQ(LabSolutionJson("NaCl", true, "0,1", "mol/L", "250", "mL", "", "mg", '.'),
            "{\"message\":\"\",\"lines\":[[\"Massa molar\",\"58.4429999999 g/mol\"],"
            "[\"Quantidade de matéria\",\"25 mmol\"],"
            "[\"Massa a pesar\",\"1.46107499999 g (1461.07499999 mg)\"]]}");
  EXPECT_EQ(LabDilutionJson("", {"1", "", "0.1", "100"}, {"mol/L", "mL", "mol/L", "mL"}, '.'),
            "{\"message\":\"\",\"lines\":[[\"V1\",\"10 mL\"],"
            "[\"Solvente a acrescentar (V2 − V1)\",\"90 mL\"]]}");
  const std::string empirical =
      LabEmpiricalJson("C\t40.0\nH\t6.7\nO\t53.3\n\t", 0, false, "180.16", '.');
  EXPECT_NE(empirical.find("[\"Fórmula molecular\",\"C6H12O6\"]"), std::string::npos) << empirical;
  EXPECT_NE(LabSolutionJson("NaCl", true, "x", "mol/L", "250", "mL", "", "mg", '.')
                .find("\"message\":\"Concentração: Entre com valores numéricos.\""),
            std::string::npos);
}

}  // namespace
}  // namespace pesolab
