// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted formulas: keyed whole as the command line reads them, or refused
// with the reason and nothing changed.
#include "frontend/formula_paste.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/frontend/typing_session.h"

namespace pesolab {
namespace {

using Pasting = TypingSession;

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

TEST(FormulaPasteTest, KeysTheWholeFormulaOrRefusesItWithTheReason) {
  struct Case {
    std::string pasted;  // UTF-8
    std::string_view display;
    std::string_view refusal;  // empty: keyed
  };
  const Case kCases[] = {
      {"H2O", "H2O", ""},
      {"  NaCl\r\n", "NaCl", ""},
      {"\u00A0H2O\u2003\u3000", "H2O", ""},
      {"H₂SO₄", "H2SO4", ""},
      {"Ca(OH)2", "CaO2H2", ""},
      {"CuSO4 · 5H2O", "CuSO4H10O5", ""},
      {"CuSO4•5H2O\n", "CuSO4H10O5", ""},
      {"K4[Fe(CN)6]", "K4FeC6N6", ""},
      {"2H₂O", "H4O2", ""},
      // Capitals that start symbols but are none: never another compound.
      {"ZNO", "",
       "Colagem interrompida no caractere 1: \"Z\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      {"CACL2", "",
       "Colagem interrompida no caractere 2: \"A\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      {"FE2O3", "",
       "Colagem interrompida no caractere 2: \"E\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      {"MGO", "",
       "Colagem interrompida no caractere 1: \"M\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      {"NAC", "",
       "Colagem interrompida no caractere 2: \"A\" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      // Elements no key has.
      {"He", "",
       "Colagem interrompida no caractere 1: \"He\" não está entre os 58 elementos do "
       "programa."},
      {"Y2O3", "",
       "Colagem interrompida no caractere 1: \"Y\" não está entre os 58 elementos do "
       "programa."},
      // All or nothing, plain formulas too.
      {"Cu SO4", "",
       "Colagem interrompida no caractere 3: \" \" não é símbolo de elemento, algarismo, "
       "parêntese, colchete nem separador (· . *)."},
      {"H12345678901234567890", "",
       "Colagem interrompida no caractere 15 (\"4\"): número com mais de 13 algarismos."},
      {"Ca(OH", "", "Colagem interrompida no caractere 3 (\"(\"): grupo aberto e não fechado."},
      {"CaOH)2", "",
       "Colagem interrompida no caractere 5 (\")\"): fecha um grupo que não foi aberto."},
      {Repeated("Cl", 130), "",
       "Colagem interrompida no caractere 255 (\"C\"): a fórmula digitada nas teclas passa "
       "dos 255 caracteres do visor."},
      // Characters that cannot be seen are named, never written raw.
      {"H2O\u00A0H", "",
       "Colagem interrompida no caractere 4: o caractere invisível <U+00A0> não é símbolo de "
       "elemento, algarismo, parêntese, colchete nem separador (· . *)."},
      {"H\u200FO", "",
       "Colagem interrompida no caractere 2: o caractere invisível <U+200F> não é símbolo de "
       "elemento, algarismo, parêntese, colchete nem separador (· . *)."},
      {"H\tO", "",
       "Colagem interrompida no caractere 2: o caractere de controle \\x09 não é símbolo de "
       "elemento, algarismo, parêntese, colchete nem separador (· . *)."},
      {"H\nO", "",
       "Colagem interrompida no caractere 2: o caractere de controle \\x0a não é símbolo de "
       "elemento, algarismo, parêntese, colchete nem separador (· . *)."},
      {std::string("H\0O", 3), "",
       "Colagem interrompida no caractere 2: o caractere de controle \\x00 não é símbolo de "
       "elemento, algarismo, parêntese, colchete nem separador (· . *)."},
      {"H\xff", "",
       "Colagem interrompida no caractere 2 (o caractere de controle \\xff): o "
       "texto não é UTF-8 válido."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pasted);
    Pasting pasting;
    const TypedResult result = pasting.input.Paste(c.pasted);
    EXPECT_EQ(pasting.platform.DisplayText(), c.display);
    EXPECT_EQ(result.refusal, c.refusal);
    for (const PlatformEvent& event : pasting.platform.events()) {
      EXPECT_EQ(event.kind, PlatformEvent::Kind::kDisplay);
    }
    if (!c.refusal.empty()) {
      EXPECT_EQ(result.effect, TypedEffect::kBeep);
      EXPECT_TRUE(pasting.platform.events().empty());
      EXPECT_EQ(pasting.calculator.state(), CalcState{});
    }
  }
}

TEST(FormulaPasteTest, BlankTextOnlyBeeps) {
  for (const std::string_view blank : {"", "  ", "\r\n", "\u00A0\u2009"}) {
    Pasting pasting;
    const TypedResult result = pasting.input.Paste(blank);
    EXPECT_EQ(result.effect, TypedEffect::kBeep);
    EXPECT_EQ(result.refusal, "");
    EXPECT_TRUE(pasting.platform.events().empty());
  }
}

TEST(FormulaPasteTest, PressesTheKeysThatClickingTheFormulaPresses) {
  Pasting pasting;
  const TypedResult result = pasting.input.Paste("Al2(SO4)3");
  ASSERT_EQ(result.effect, TypedEffect::kPressed);
  ASSERT_NE(result.key, nullptr);
  EXPECT_EQ(result.key->caption, "2");
  RecordingPlatform clickedPlatform;
  Calculator clicked(clickedPlatform, '.');
  for (std::string_view caption : {"Al", "2", "S", "3", "O", "1", "2"}) {
    DispatchKey(clicked, Key(caption));
  }
  EXPECT_EQ(pasting.platform.DisplayText(), clickedPlatform.DisplayText());
  EXPECT_EQ(pasting.calculator.state(), clicked.state());
  // Taken back key by key like typed keys.
  pasting.input.Backspace();
  EXPECT_EQ(pasting.platform.DisplayText(), "Al2S3O1");
}

TEST(FormulaPasteTest, ContinuesTheFormulaOnTheDisplayButNeverItsLastCount) {
  Pasting pasting;
  pasting.input.Type(U'N');
  pasting.input.Type(U'a');
  EXPECT_EQ(pasting.input.Paste("Cl").effect, TypedEffect::kPressed);
  EXPECT_EQ(pasting.platform.DisplayText(), "NaCl");
  // "2O" after H would read as a coefficient; a count of H is typed instead.
  Pasting counted;
  counted.input.Type(U'H');
  EXPECT_EQ(counted.input.Paste("2O").refusal,
            "Colagem interrompida no caractere 1 (\"2\"): um número vem depois de um elemento "
            "ou de um grupo, ou no começo de uma parte.");
  EXPECT_EQ(counted.platform.DisplayText(), "H");
  Pasting grouped;
  grouped.input.Type(U'C');
  grouped.input.Type(U'a');
  EXPECT_EQ(grouped.input.Paste("(OH)2").refusal, "");
  EXPECT_EQ(grouped.platform.DisplayText(), "CaO2H2");
}

TEST(FormulaPasteTest, FormulaThatWouldNotFitAfterTheDisplayKeysNothing) {
  Pasting pasting;
  for (int i = 0; i < 125; ++i) {
    pasting.input.Type(U'C');
    pasting.input.Type(U'2');
  }
  ASSERT_EQ(pasting.platform.DisplayText().size(), 250u);
  const CalcState before = pasting.calculator.state();
  EXPECT_NE(pasting.input.Paste("Ca(OH)2").refusal, "");  // 6 more
  EXPECT_EQ(pasting.platform.DisplayText().size(), 250u);
  EXPECT_EQ(pasting.calculator.state(), before);
  EXPECT_EQ(pasting.input.Paste("(OH)2").refusal, "");  // 4 more fit
  EXPECT_EQ(pasting.platform.DisplayText().size(), 254u);
}

TEST(FormulaPasteTest, TextPastTheSizeLimitIsRefusedUnread) {
  Pasting pasting;
  std::string text(kMaxPasteBytes - 3, ' ');
  text += "H2O";
  EXPECT_EQ(pasting.input.Paste(text).refusal, "");
  EXPECT_EQ(pasting.platform.DisplayText(), "H2O");
  text += ' ';
  const TypedResult refused = pasting.input.Paste(text);
  EXPECT_EQ(refused.refusal, "Colagem recusada: o texto passa de 64 KB e não cabe no visor.");
  EXPECT_EQ(pasting.platform.DisplayText(), "H2O");
}

// With a letter waiting or a formula being collected, a paste joins what is
// typed, as an input method's composition takes it.
TEST(FormulaPasteTest, JoinsTheTextBeingTyped) {
  Pasting pasting;
  pasting.input.Type(U'A');
  EXPECT_EQ(pasting.input.Paste("l2(SO4)3").effect, TypedEffect::kCollecting);
  EXPECT_EQ(pasting.input.PendingText(), "Al2(SO4)3");
  EXPECT_EQ(pasting.platform.DisplayText(), "");
  pasting.platform.ForgetEvents();
  EXPECT_EQ(pasting.input.Enter().key, &Key("Massa Molar"));
  // Keyed, then computed by the same Enter.
  const std::vector<PlatformEvent>& events = pasting.platform.events();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[events.size() - 4].text, "Al2S3O12");
  EXPECT_EQ(events[events.size() - 2], Info("Anote o resultado e clique OK."));
}

// A decimal count after an element or a group is a count, a hydrate dot
// and a coefficient: the reading shown, or nothing where no point is one.
TEST(FormulaPasteTest, DecimalCountIsShownAsTheHydrateItIsReadAs) {
  struct Case {
    std::string_view text;
    std::optional<std::string> read;
  };
  const Case kCases[] = {
      {"Cu1.8S", "Cu·8S"},
      {"H2.5O", "H2·5O"},
      {"Fe0.95O", "Fe0·95O"},
      {"CuSO4.5H2O", "CuSO4·5H2O"},
      {"Ca(OH)2.5H2O", "Ca(OH)2·5H2O"},
      {"Cu1.8S1.2O", "Cu·8S·2O"},
      {"H2O", std::nullopt},
      {"CuSO4·5H2O", std::nullopt},
      {"CuSO4 . 5H2O", std::nullopt},
      {"CuSO4.H2O", std::nullopt},
      {"2.5H2O", std::nullopt},
      {"H2.", std::nullopt},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DecimalCountAsHydrate(c.text), c.read) << c.text;
  }
}

}  // namespace
}  // namespace pesolab
