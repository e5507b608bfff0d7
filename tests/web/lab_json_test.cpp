// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's lab panel reads from the core: the lab's form it is built
// from, and a tab worked out from its fields' values.
#include "web/core/lab_json.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

TEST(LabJsonTest, TheFormComesFromTheSharedForm) {
  const std::string form = LabFormJson();
  for (const char* part : {
           "\"title\":\"Laboratório\"",
           "{\"id\":\"composition\",\"title\":\"Composição\"",
           "\"file\":\"composicao.csv\"",
           "{\"value\":\"umol/L\",\"text\":\"µmol/L\"}",
           "{\"id\":\"volume\",\"label\":\"Volume\",\"kind\":\"number\",\"units\":[{\"value\":"
           "\"mL\","
           "\"text\":\"mL\"},{\"value\":\"L\",\"text\":\"L\"},",
           "\"default\":\"mg\"",
           "{\"text\":\"Massa a pesar\",\"unitOnly\":[],\"unused\":[\"mass\"]}",
           "{\"id\":\"value1\",\"label\":\"Valor do elemento 1\",\"kind\":\"number\",\"units\":[],"
           "\"default\":\"\",\"sameRow\":true}",
           "de 0.05.\",\",\":\"Um elemento por linha;",
       }) {
    EXPECT_NE(form.find(part), std::string::npos) << part;
  }
}

TEST(LabJsonTest, EachTabFromItsFieldsLines) {
  EXPECT_EQ(LabTabJson("solution", "NaCl", 0, "0,1\n250\n7", "mol/L\nmL\nmg", "0\n0\n0", '.'),
            "{\"message\":\"\",\"lines\":[[\"Calculado com\",\"NaCl; Concentração = 0,1 mol/L; "
            "Volume = 250 mL; Massas atômicas: do programa (58 elementos)\"],[\"Massa "
            "molar\",\"58.4429999999 g/mol\"],"
            "[\"Quantidade de matéria\",\"25 mmol\"],"
            "[\"Massa a pesar\",\"1.46107499999 g (1461.07499999 mg)\"]],\"notes\":[]}");
  // Lines missing read as blank fields in their default units.
  EXPECT_EQ(LabTabJson("dilution", "", 0, "1\n\n0.1\n100", "", "", '.'),
            "{\"message\":\"\",\"lines\":[[\"Calculado com\",\"C1 = 1 mol/L; C2 = 0.1 mol/L; "
            "V2 = 100 mL; Massas atômicas: do programa (58 elementos)\"],[\"V1\",\"10 mL\"],"
            "[\"Solvente a acrescentar (V2 − V1)\",\"90 mL\"]],\"notes\":[]}");
  const std::string water = LabTabJson("composition", "H2O", 0, "", "", "", ',');
  EXPECT_NE(
      water.find("\"rows\":[[\"H\",\"Hidrogênio\",\"2\",\"2,01580000000\",\"11,1896884783\"],"),
      std::string::npos)
      << water;
  EXPECT_NE(water.find("\"tsv\":\"Símbolo\\tElemento"), std::string::npos) << water;
  EXPECT_NE(water.find("\"csv\":\"\\\"Símbolo\\\","), std::string::npos) << water;
  EXPECT_EQ(LabTabJson("composition", "Xx", 0, "", "", "", '.').find("\"rows\""),
            std::string::npos);
  EXPECT_EQ(LabTabJson("dilution", "", 0, "0.1\n\n1\n100", "", "", '.'),
            "{\"message\":\"C2 maior que C1: uma diluição não concentra a "
            "solução\",\"lines\":[],\"notes\":[]}");
  EXPECT_EQ(LabTabJson("nothing", "", 0, "", "", "", '.'),
            "{\"message\":\"Parte do laboratório desconhecida.\",\"lines\":[]}");
}

}  // namespace
}  // namespace pesolab
