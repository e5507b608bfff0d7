// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/distributor_texts.h"

#include "frontend/window_layouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pesolab {
namespace {

// Checks the parsing of "key = value" texts and then the shipped file against the window layouts.
// A line splits at its first equals sign, blanks and a carriage return around key and value are
// dropped, and a repeated key takes its last value. Looking up a key that was not read gives an
// empty text, the same answer as for a key with an empty value.
TEST(DistributorTextsTest, ReadsKeysAndValuesBetweenCommentsAndBlankLines) {
  const DistributorTexts texts = DistributorTexts::Parse(
      "# a comment = not a text\n"
      "\n"
      "  main.Label2  =  Inst A-  \r\n"
      "credits.Label7=Autor 1*\n"
      "notice.Label9 = Janeiro = de 2000\n"
      "= no key\n"
      "no equals sign\n"
      "credits.Label7 = Autor 1 again*\n"
      "empty.value =");
  EXPECT_EQ(texts.Text("main.Label2"), "Inst A-");
  EXPECT_EQ(texts.Text("credits.Label7"), "Autor 1 again*");  // the later one wins
  EXPECT_EQ(texts.Text("notice.Label9"), "Janeiro = de 2000");
  EXPECT_EQ(texts.Text("empty.value"), "");
  EXPECT_EQ(texts.Text("no equals sign"), "");
  EXPECT_EQ(texts.Text("# a comment"), "");
  EXPECT_EQ(texts.Text(""), "");
}

TEST(DistributorTextsTest, TheShippedFileNamesEveryDistributorLabel) {
  std::ifstream file(PESOLAB_TEXTS_FILE, std::ios::binary);
  ASSERT_TRUE(file) << PESOLAB_TEXTS_FILE;
  std::ostringstream content;
  content << file.rdbuf();
  const DistributorTexts texts = DistributorTexts::Parse(content.str());
  for (const WindowLayout* window :
       {&MainWindowLayout(), &CreditsWindowLayout(), &NoticeWindowLayout()}) {
    // A label whose layout text is empty has to get its words from the file. Since a missing key
    // and a blank value both read as empty, this one check catches either.
    for (const LabelLayout& label : window->labels) {
      if (label.text.empty()) {
        EXPECT_FALSE(texts.Text(DistributorTextKey(*window, label)).empty())
            << DistributorTextKey(*window, label);
      }
      if (label.hinted) {
        EXPECT_FALSE(texts.Text(DistributorHintKey(*window, label)).empty())
            << DistributorHintKey(*window, label);
      }
    }
  }
}

}  // namespace
}  // namespace pesolab
