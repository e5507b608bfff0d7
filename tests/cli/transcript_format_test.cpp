// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/transcript_format.h"

#include <gtest/gtest.h>

#include <string>

namespace pesolab {
namespace {

// Formats single platform events and calculator states as transcript lines and compares the entire
// line in text, JSON and TSV. Line gives AppendTranscriptEvent an empty string, because that
// function appends to what it is handed; states go through AppendTranscriptState in the same way.
// The tables hold the expected form of one input in all three formats side by side, so a change to
// one format shows up without disturbing the other two.
std::string Line(OutputFormat format, const PlatformEvent& event) {
  std::string out;
  AppendTranscriptEvent(format, event, out);
  return out;
}

// Each control character keeps its identity in every format: JSON escapes in
// the text and json forms, a visible escape of its code in a tsv field.
TEST(TranscriptFormatTest, ControlCharactersInEveryFormat) {
  struct Case {
    std::string character;  // UTF-8
    std::string escaped;    // inside a JSON string
    // A tab or newline must not appear raw here, since they separate the columns and rows. Quotes
    // and backslashes stay as they are because TSV fields are not quoted.
    std::string inTsv;
  };
  // Covers both ends of the upper control range: the byte pairs C2 80 and C2 9F are one character
  // each, U+0080 and U+009F, and must be escaped as one and not byte by byte.
  const Case kCases[] = {
      {"\b", "\\b", "\\x08"},
      {"\f", "\\f", "\\x0c"},
      {"\t", "\\t", "\\x09"},
      {"\n", "\\n", "\\x0a"},
      {"\r", "\\r", "\\x0d"},
      {"\x01", "\\u0001", "\\x01"},
      {"\x1B", "\\u001b", "\\x1b"},
      {"\x1F", "\\u001f", "\\x1f"},
      {"\x7F", "\\u007f", "\\x7f"},
      {"\xC2\x80", "\\u0080", "<U+0080>"},
      {"\xC2\x9F", "\\u009f", "<U+009F>"},
      {"\"", "\\\"", "\""},
      {"\\", "\\\\", "\\"},
  };
  for (const Case& c : kCases) {
    // PrintToString makes the control character readable in a failure message.
    SCOPED_TRACE(testing::PrintToString(c.character));
    // The digits on either side show that the escape neither swallows nor alters its neighbours.
    const PlatformEvent answer{PlatformEvent::Kind::kAnswer, "1" + c.character + "2"};
    EXPECT_EQ(Line(OutputFormat::kText, answer), "answer \"1" + c.escaped + "2\"\n");
    EXPECT_EQ(Line(OutputFormat::kJson, answer),
              "{\"event\":\"answer\",\"text\":\"1" + c.escaped + "2\"}\n");
    // A TSV row has five columns: kind, text, caption, prompt and default. An answer fills the
    // first two, and the three tabs at the end keep the empty ones in place.
    EXPECT_EQ(Line(OutputFormat::kTsv, answer), "answer\t1" + c.inTsv + "2\t\t\t\n");

    // The event takes the prompt before the caption, but the lines give the caption first. The
    // letters p, c and d tell the fields apart, so a swap would fail.
    const PlatformEvent ask{PlatformEvent::Kind::kAsk, "p" + c.character, "c" + c.character,
                            "d" + c.character};
    EXPECT_EQ(Line(OutputFormat::kText, ask),
              "ask \"c" + c.escaped + "\" \"p" + c.escaped + "\" \"d" + c.escaped + "\"\n");
    EXPECT_EQ(Line(OutputFormat::kJson, ask), "{\"event\":\"ask\",\"caption\":\"c" + c.escaped +
                                                  "\",\"prompt\":\"p" + c.escaped +
                                                  "\",\"default\":\"d" + c.escaped + "\"}\n");
    // An ask has no text of its own, so its second column is empty and two tabs follow the kind.
    EXPECT_EQ(Line(OutputFormat::kTsv, ask),
              "ask\t\tc" + c.inTsv + "\tp" + c.inTsv + "\td" + c.inTsv + "\n");
  }
}

TEST(TranscriptFormatTest, EveryKindHasItsNameAndFields) {
  using Kind = PlatformEvent::Kind;
  struct Case {
    PlatformEvent event;
    std::string text;
    std::string json;
    std::string tsv;
  };
  // Info, error and fault events carry a second string, such as "Information", that appears in
  // none of the formats. A cancel has no text: JSON leaves the member out altogether, while TSV
  // still pads the row to five columns.
  const Case kCases[] = {
      {{Kind::kKey, "Massa Molar"},
       "key \"Massa Molar\"\n",
       "{\"event\":\"key\",\"text\":\"Massa Molar\"}\n",
       "key\tMassa Molar\t\t\t\n"},
      {{Kind::kDisplay, "H2O"},
       "display \"H2O\"\n",
       "{\"event\":\"display\",\"text\":\"H2O\"}\n",
       "display\tH2O\t\t\t\n"},
      {{Kind::kInfo, "Anote", "Information"},
       "info \"Anote\"\n",
       "{\"event\":\"info\",\"text\":\"Anote\"}\n",
       "info\tAnote\t\t\t\n"},
      {{Kind::kError, "Erro", "Error"},
       "error \"Erro\"\n",
       "{\"event\":\"error\",\"text\":\"Erro\"}\n",
       "error\tErro\t\t\t\n"},
      {{Kind::kFault, "Floating point overflow.", "Pesolab"},
       "fault \"Floating point overflow.\"\n",
       "{\"event\":\"fault\",\"text\":\"Floating point overflow.\"}\n",
       "fault\tFloating point overflow.\t\t\t\n"},
      {{Kind::kCancel}, "cancel\n", "{\"event\":\"cancel\"}\n", "cancel\t\t\t\t\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Line(OutputFormat::kText, c.event), c.text);
    EXPECT_EQ(Line(OutputFormat::kJson, c.event), c.json);
    EXPECT_EQ(Line(OutputFormat::kTsv, c.event), c.tsv);
  }
}

TEST(TranscriptFormatTest, StateFieldsInEveryFormat) {
  CalcState state;
  state.ParseCode = 3;
  // E9 is a single byte here, not UTF-8 as in the events, and must come out as the pair C3 A9. The
  // tab checks escaping inside a state field.
  state.CountText = "1\t\xE9";
  std::string text;
  std::string json;
  std::string tsv;
  AppendTranscriptState(OutputFormat::kText, state, text);
  AppendTranscriptState(OutputFormat::kJson, state, json);
  AppendTranscriptState(OutputFormat::kTsv, state, tsv);
  // Twelve digits are six bytes in hexadecimal, the form in which the state shows its stored
  // numbers; fields not set above are expected to be zero.
  const std::string zero = "000000000000";
  // Shared by text and TSV: a TSV state puts this whole list in its text column. The tab therefore
  // appears as \t, as in JSON, and not as the \x09 of a TSV event.
  const std::string fields = "ParseCode=3 AtomCount=" + zero + " TermMass=" + zero +
                             " FormulaMass=" + zero + " ElementMass=" + zero +
                             " ConversionResult=" + zero + " Amount=" + zero +
                             " CountText=\"1\\t\xC3\xA9\" AmountText=\"\"";
  EXPECT_EQ(text, "state " + fields + "\n");
  EXPECT_EQ(tsv, "state\t" + fields + "\t\t\t\n");
  // ParseCode is a bare JSON number, while the stored numbers are strings of hexadecimal digits.
  EXPECT_EQ(json, "{\"event\":\"state\",\"ParseCode\":3,\"AtomCount\":\"" + zero +
                      "\",\"TermMass\":\"" + zero + "\",\"FormulaMass\":\"" + zero +
                      "\",\"ElementMass\":\"" + zero + "\",\"ConversionResult\":\"" + zero +
                      "\",\"Amount\":\"" + zero +
                      "\",\"CountText\":\"1\\t\xC3\xA9\",\"AmountText\":\"\"}\n");
}

}  // namespace
}  // namespace pesolab
