// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/key_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pesolab {
namespace {

// Feeds short key scripts to RunKeyScript through string streams and checks the transcript, the
// error stream and the exit code that come back together in a ScriptRun. Two kinds of trouble are
// kept apart. What the calculator refuses or faults on is an event in the transcript and the run
// still ends with 0, while a mistake in the script or a failed output stops the run with 2 and a
// message on the error stream.
struct ScriptRun {
  int code;
  std::string out;
  std::string err;
};

// Streams are new for each call, so no key or open input box carries over from one script to the
// next.
ScriptRun RunScript(const std::string& script, KeyScriptOptions options = {}) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunKeyScript(in, out, err, options);
  return {code, out.str(), err.str()};
}

TEST(KeyScriptTest, ReadsKeysByCaptionOrControlAndSkipsBlanksAndComments) {
  // Button5 is a control name, and the transcript gives that key's caption, "2". A # starts a
  // comment with or without a blank after it, so "#O" presses nothing, and the last O counts
  // though no newline follows it.
  const ScriptRun run = RunScript("# water\r\n\r\nH\r\n   \r\nButton5\r\n#O\r\nO");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "key \"H\"\ndisplay \"H\"\nkey \"2\"\ndisplay \"H2\"\nkey \"O\"\ndisplay \"H2O\"\n");
}

TEST(KeyScriptTest, AnswersTheInputBoxVerbatim) {
  // One blank after "answer:" is the separator and the rest is kept as typed, so two blanks, a 5
  // and a blank become " 5 ". A bare "answer:" answers with empty text. Both are refused as
  // amounts, yet the script itself is correct and the code stays 0.
  const ScriptRun run = RunScript("H\nmmol < > mg\nanswer:  5 \nmg < >  mmol\nanswer:\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "key \"H\"\n"
            "display \"H\"\n"
            "key \"mmol < > mg\"\n"
            "ask \"Pesolab-1.1\" \"Entre com a quantidade de matéria, em mmols. \" \"\"\n"
            "answer \" 5 \"\n"
            "error \"Entre com valores numéricos.\"\n"
            "key \"mg < >  mmol\"\n"
            "ask \"Pesolab-1.1\" \"Entre com a massa, em miligramas. \" \"\"\n"
            "answer \"\"\n"
            "error \"Entre com valores numéricos.\"\n");
}

TEST(KeyScriptTest, AnswerIsCutToTheEditLine) {
  // The second option turns on the state lines, which the checks on ParseCode and AmountText read.
  const ScriptRun run =
      RunScript("H\nmmol < > mg\nanswer: " + std::string(300, '7') + "\n", {'.', true});
  EXPECT_EQ(run.code, 0);
  // The quotes on both sides pin the length: 254 or 256 sevens would not match.
  EXPECT_NE(run.out.find("answer \"" + std::string(255, '7') + "\"\n"), std::string::npos);
  // Longer than the amount's 13 characters: refused, and nothing kept.
  EXPECT_NE(run.out.find("error \"Entre com valores numéricos.\"\nstate ParseCode=0 "),
            std::string::npos);
  EXPECT_NE(run.out.find("AmountText=\"\"\n"), std::string::npos);
}

TEST(KeyScriptTest, StateLineGivesEveryFieldAfterEachKey) {
  // Two keys show what a digit changes. After the 2, AtomCount and CountText differ, while
  // ElementMass stays and TermMass and FormulaMass are still zero: the hydrogen is pending and not
  // yet added.
  const ScriptRun run = RunScript("H\n2\n", {'.', true});
  EXPECT_EQ(run.out,
            "key \"H\"\n"
            "display \"H\"\n"
            "state ParseCode=0 AtomCount=000000000000 TermMass=000000000000 "
            "FormulaMass=000000000000 ElementMass=81d200de0201 ConversionResult=000000000000 "
            "Amount=000000000000 CountText=\"\" AmountText=\"\"\n"
            "key \"2\"\n"
            "display \"H2\"\n"
            "state ParseCode=0 AtomCount=820000000000 TermMass=000000000000 "
            "FormulaMass=000000000000 ElementMass=81d200de0201 ConversionResult=000000000000 "
            "Amount=000000000000 CountText=\"2\" AmountText=\"\"\n");
}

TEST(KeyScriptTest, ScriptErrorsStopTheRunNamingTheLine) {
  struct Case {
    std::string script;
    // Compared as a prefix, so an empty text asks nothing of the output.
    std::string transcript;  // what comes out before the error
    std::string message;
  };
  const Case kCases[] = {
      {"H\n\nXx\nO\n", "key \"H\"\ndisplay \"H\"\n", "linha 3: tecla desconhecida: \"Xx\""},
      {"Sair\n", "", "linha 1: tecla desconhecida: \"Sair\""},
      {"H\nanswer: 1\n", "key \"H\"\ndisplay \"H\"\n",
       "linha 2: answer: sem caixa de entrada aberta"},
      {"cancel\n", "", "linha 1: cancel sem caixa de entrada aberta"},
      {"H\nMassa Molar\nanswer: 1\n", "", "linha 3: answer: sem caixa de entrada aberta"},
      {"H\nmg < >  mmol\nO\n", "",
       "linha 3: falta a resposta da caixa de entrada (answer: TEXTO ou cancel)"},
      {"H\nmg < >  mmol\n# no answer\n", "",
       "linha 2: o roteiro acaba sem responder à caixa de entrada desta tecla (answer: TEXTO "
       "ou cancel)"},
      {"H\nmg < >  mmol\nanswer:5\n", "",
       "linha 3: depois de \"answer:\" vem um espaço e o texto da resposta"},
      {"H\n" + std::string(4097, 'C') + "\n", "key \"H\"\ndisplay \"H\"\n",
       "linha 2: linha com mais de 4096 bytes"},
      {"H\n# caf\xE9\n", "key \"H\"\ndisplay \"H\"\n", "linha 2: texto que não é UTF-8 válido"},
  };
  for (const Case& c : kCases) {
    const ScriptRun run = RunScript(c.script);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.starts_with(c.transcript)) << run.out;
    EXPECT_EQ(run.err, "pesolab-cli: " + c.message + "\n");
  }
}

// An answer's control characters reach every format as they were typed.
TEST(KeyScriptTest, AnswerWithControlCharactersInEveryFormat) {
  // The octal escape stops after three digits, so \001 is followed by a plain 2. A hexadecimal
  // escape would take the 2 in as one more digit.
  const std::string script = "H\nmg < >  mmol\nanswer: 1\0012\b3\f\n";
  EXPECT_NE(RunScript(script).out.find("answer \"1\\u00012\\b3\\f\"\n"), std::string::npos);
  EXPECT_NE(RunScript(script, {'.', false, OutputFormat::kJson})
                .out.find("{\"event\":\"answer\",\"text\":\"1\\u00012\\b3\\f\"}\n"),
            std::string::npos);
  EXPECT_NE(
      RunScript(script, {'.', false, OutputFormat::kTsv}).out.find("answer\t1\\x012\\x083\\x0c\t"),
      std::string::npos);
}

// The limit leaves out the line ending: 4096 blanks pass although the CRLF makes 4098 bytes, while
// 4097 characters are refused in the script errors above.
TEST(KeyScriptTest, LongestLineAllowedStillRuns) {
  // 4096 bytes of blanks and a CRLF: an ignored line, not an error.
  const ScriptRun run = RunScript(std::string(4096, ' ') + "\r\nH\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
}

TEST(KeyScriptTest, OverflowIsReportedAsAFault) {
  // The number is well formed but too large to store, which makes it a fault event and not the
  // error event that unreadable text gets.
  const ScriptRun run = RunScript("H\nmg < >  mmol\nanswer: 1E39\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.out.ends_with("answer \"1E39\"\nfault \"Floating point overflow.\"\n"))
      << run.out;
}

TEST(KeyScriptTest, FailedOutputEndsTheRunWithCodeTwo) {
  std::istringstream in("H\n2\nO\n");
  std::ostringstream out;
  // Set before the run, so that no write can succeed.
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(RunKeyScript(in, out, err, {}), 2);
  EXPECT_NE(err.str(), "");
}

}  // namespace
}  // namespace pesolab
