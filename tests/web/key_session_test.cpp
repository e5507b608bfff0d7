// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/key_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <new>
#include <random>

#include "frontend/typed_input.h"
#include "tests/support/recording_platform.h"
#include "text/latin1_literal.h"
#include "web/core/layout_json.h"
#include "web/core/session_json.h"

namespace pesolab {
namespace {

using Kind = PlatformEvent::Kind;

const CalculatorKey& KeyCaptioned(std::string_view caption) {
  const auto keys = CalculatorKeys();
  const auto found = std::find_if(
      keys.begin(), keys.end(), [caption](const CalculatorKey& k) { return k.caption == caption; });
  EXPECT_NE(found, keys.end()) << caption;
  return *found;
}

void PressAll(KeySession& session, std::initializer_list<std::string_view> captions) {
  for (const std::string_view caption : captions) {
    ASSERT_TRUE(session.Press(KeyCaptioned(caption)));
    ASSERT_FALSE(session.BoxOpen()) << caption;
  }
}

TEST(KeySession, EachBoxHoldsTheRestOfItsKeyUntilAnswered) {
  KeySession session('.');
  PressAll(session, {"H", "2", "O"});
  session.TakeEvents();

  ASSERT_TRUE(session.Press(KeyCaptioned("Massa Molar")));
  EXPECT_EQ(session.TakeEvents(),
            std::vector{Info("Valores em branco ou zero serão considerados como 1 !"_latin1)});
  EXPECT_TRUE(session.BoxOpen());
  EXPECT_EQ(session.display(), "H2O");
  EXPECT_FALSE(session.Press(KeyCaptioned("C"))) << "no key while a box is open";
  EXPECT_TRUE(session.TakeEvents().empty());

  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_EQ(session.TakeEvents(),
            (std::vector{Display("18.0148000000 g/mol"), Info("Anote o resultado e clique OK.")}));
  EXPECT_EQ(session.display(), "18.0148000000 g/mol");

  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_EQ(session.TakeEvents(), std::vector{Display("")});
  EXPECT_FALSE(session.BoxOpen());
  EXPECT_FALSE(session.Answer(std::nullopt)) << "no box to answer";
}

TEST(KeySession, TheInputBoxTakesTheEditedTextOrCancel) {
  KeySession session('.');
  PressAll(session, {"H", "2", "O"});
  session.TakeEvents();
  ASSERT_TRUE(session.Press(KeyCaptioned("mg < >  mmol")));
  EXPECT_EQ(session.TakeEvents(), std::vector{Ask("Entre com a massa, em miligramas. ")});
  ASSERT_TRUE(session.Answer("1000"));
  ASSERT_TRUE(session.Answer(std::nullopt));  // blank count
  ASSERT_TRUE(session.Answer(std::nullopt));  // molar mass
  EXPECT_EQ(session.TakeEvents(),
            (std::vector{Info("Valores em branco ou zero serão considerados como 1 !"_latin1),
                         Display("18.0148000000 g/mol"), Info("Anote a massa molar e clique OK."),
                         Display("55.5099140706 mmol"),
                         Info("Anote a quantidade de matéria e clique OK."_latin1)}));

  KeySession cancelled(',');
  PressAll(cancelled, {"C"});
  ASSERT_TRUE(cancelled.Press(KeyCaptioned("mmol < > mg")));
  ASSERT_TRUE(cancelled.Answer(std::nullopt));
  cancelled.TakeEvents();
  EXPECT_TRUE(cancelled.BoxOpen());
  ASSERT_TRUE(cancelled.Answer(std::nullopt));
  EXPECT_EQ(cancelled.display(), "C");
  EXPECT_EQ(cancelled.state().AmountText.size(), 0u);
}

TEST(KeySession, AFaultIsABoxOfItsOwnAndKeepsWhatTheKeyChanged) {
  KeySession session('.');
  PressAll(session, {"H", "2", "O"});
  ASSERT_TRUE(session.Press(KeyCaptioned("mmol < > mg")));
  ASSERT_TRUE(session.Answer("1E37"));
  ASSERT_TRUE(session.Answer(std::nullopt));  // blank count
  session.TakeEvents();
  ASSERT_TRUE(session.Answer(std::nullopt));  // molar mass; the product overflows
  const std::vector<PlatformEvent> events = session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(),
            (PlatformEvent{Kind::kFault, "Floating point overflow.", "Pesolab", {}}));
  EXPECT_TRUE(session.BoxOpen());
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_FALSE(session.BoxOpen());
  EXPECT_TRUE(session.Press(KeyCaptioned("H")));
}

// Memory running out (or any other exception) inside a piece of work: the
// session is as it was before the work, and goes on as if it never came.
TEST(KeySession, WorkThatThrowsLeavesTheSessionAsItWas) {
  struct Failure {
    std::vector<std::string_view> keysBefore;
    std::vector<std::optional<std::string>> answersBefore;
    std::string_view failingKey;  // empty: the next answer fails
    int failAtStep;               // the step of the work that throws
  };
  const Failure failures[] = {
      {{"H"}, {}, "2", 1},
      {{"H", "2", "O"}, {}, "Massa Molar", 1},
      {{"H", "2", "O"}, {}, "mg < >  mmol", 1},
      {{"H", "2", "O", "mg < >  mmol"}, {"1000"}, "", 2},
      {{"H", "2", "O", "mg < >  mmol"}, {"1000", std::nullopt}, "", 3},
      // At the result's note, which the history has just been told of.
      {{"H", "2", "O", "Massa Molar"}, {}, "", 3},
  };
  for (const Failure& failure : failures) {
    KeySession session('.');
    KeySession untouched('.');
    for (KeySession* s : {&session, &untouched}) {
      for (const std::string_view caption : failure.keysBefore) {
        ASSERT_TRUE(s->Press(KeyCaptioned(caption)));
      }
      for (const std::optional<std::string>& answer : failure.answersBefore) {
        ASSERT_TRUE(s->Answer(answer));
      }
      s->TakeEvents();
      s->TakeResults();
    }
    int steps = 0;
    session.SetStepHook([&] {
      if (++steps == failure.failAtStep) {
        throw std::bad_alloc();
      }
    });
    const auto work = [&](KeySession& s) {
      return failure.failingKey.empty() ? s.Answer("5") : s.Press(KeyCaptioned(failure.failingKey));
    };
    EXPECT_THROW(work(session), std::bad_alloc) << failure.failingKey;
    session.SetStepHook(nullptr);
    EXPECT_TRUE(session.TakeEvents().empty());
    EXPECT_TRUE(session.TakeResults().empty());
    EXPECT_EQ(session.BoxOpen(), untouched.BoxOpen()) << failure.failingKey;
    EXPECT_EQ(session.display(), untouched.display());
    EXPECT_EQ(session.state(), untouched.state());
    // The same work again does what it would have done.
    EXPECT_EQ(work(session), work(untouched));
    EXPECT_EQ(session.TakeEvents(), untouched.TakeEvents());
    EXPECT_EQ(session.TakeResults(), untouched.TakeResults());
    EXPECT_EQ(session.BoxOpen(), untouched.BoxOpen());
    EXPECT_EQ(SessionReplyJson({}, session), SessionReplyJson({}, untouched));
  }
}

// Records what the calculator does when every box is answered at once.
class AnsweringPlatform : public Platform {
 public:
  explicit AnsweringPlatform(std::deque<std::optional<std::string>>& answers) : answers_(answers) {}
  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    events.push_back(Display(text));
  }
  void ShowInfo(std::string_view text) override {
    events.push_back(Info(text));
    answers_.pop_front();
  }
  void ShowError(std::string_view text) override {
    events.push_back(Error(text));
    answers_.pop_front();
  }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override {
    events.push_back(AskWith(caption, prompt, defaultText));
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer.value_or(std::string(defaultText));
  }
  std::vector<PlatformEvent> events;

 private:
  std::deque<std::optional<std::string>>& answers_;
  std::string display_;
};

// One step of a random walk: a click, a typed character or Backspace.
struct Step {
  const CalculatorKey* key = nullptr;
  char32_t typed = 0;  // with no key: 0 is Backspace
};

Step RandomStep(std::mt19937& random) {
  const auto keys = CalculatorKeys();
  constexpr std::u32string_view kTyped = U"HCONaClKMgZTx0123456789 a\u00e7";
  switch (random() % 4) {
    case 0:
      return {nullptr, kTyped[random() % kTyped.size()]};
    case 1:
      return {nullptr, random() % 3 == 0 ? 0 : kTyped[random() % kTyped.size()]};
    default:
      return {&keys[random() % keys.size()], 0};
  }
}

TypedResult DoStep(TypedInput& input, const Step& step) {
  if (step.key != nullptr) {
    return input.Press(*step.key);
  }
  return step.typed == 0 ? input.Backspace() : input.Type(step.typed);
}

bool StartStep(KeySession& session, const Step& step) {
  if (step.key != nullptr) {
    return session.Press(*step.key);
  }
  return step.typed == 0 ? session.Backspace() : session.Type(step.typed);
}

// Random clicks, typing and answers through the session give the same steps,
// state, display and beeps as the calculator and its typed input called
// straight through with every answer known in advance.
TEST(KeySession, RandomWorkMatchesTheCalculatorCalledDirectly) {
  const std::vector<std::string> amounts{"1",   "1000", "0.002", "0.001", "1E37", "1E39",
                                         "abc", "",     "-5",    " 5",    "2"};
  std::size_t boxes = 0;
  std::size_t faults = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    const char mark = seed % 2 == 0 ? ',' : '.';
    KeySession session(mark);
    std::deque<std::optional<std::string>> answers;
    AnsweringPlatform direct(answers);
    Calculator calculator(direct, mark);
    TypedInput input(calculator, direct);
    std::vector<PlatformEvent> sessionEvents;
    for (int step = 0; step < 300; ++step) {
      const Step work = RandomStep(random);
      ASSERT_TRUE(StartStep(session, work));
      std::vector<std::optional<std::string>> given;
      for (PlatformEvent& event : session.TakeEvents()) {
        sessionEvents.push_back(event);
      }
      while (session.BoxOpen()) {
        ++boxes;
        const Kind kind = sessionEvents.back().kind;
        std::optional<std::string> answer;
        if (kind == Kind::kAsk && random() % 8 != 0) {
          answer = amounts[random() % amounts.size()];
        }
        if (kind == Kind::kFault) {
          ++faults;
        } else {
          given.push_back(answer);
        }
        ASSERT_TRUE(session.Answer(answer));
        for (PlatformEvent& event : session.TakeEvents()) {
          sessionEvents.push_back(event);
        }
      }
      answers.assign(given.begin(), given.end());
      const TypedResult result = DoStep(input, work);
      if (result.fault) {
        direct.events.push_back({Kind::kFault, *result.fault, "Pesolab", {}});
      }
      ASSERT_TRUE(answers.empty());
      ASSERT_EQ(session.state(), calculator.state()) << "seed " << seed << " step " << step;
      ASSERT_EQ(session.display(), direct.DisplayText());
      ASSERT_EQ(session.Beeped(), result.effect == TypedEffect::kBeep);
      ASSERT_EQ(session.ReachedKey(), result.key);
    }
    EXPECT_EQ(sessionEvents, direct.events) << "seed " << seed;
  }
  EXPECT_GT(boxes, 500u);
  EXPECT_GT(faults, 0u);
}

TEST(KeySession, TypingFollowsTheKeyboardRules) {
  KeySession session('.');
  for (const char32_t c : std::u32string_view(U"Na2")) {
    ASSERT_TRUE(session.Type(c));
  }
  EXPECT_EQ(session.display(), "Na2");
  ASSERT_TRUE(session.Backspace());
  ASSERT_TRUE(session.Backspace());
  EXPECT_EQ(session.display(), "");
  EXPECT_FALSE(session.BoxOpen());
  ASSERT_TRUE(session.Backspace());
  EXPECT_TRUE(session.Beeped()) << "nothing to take back";

  // A digit with nothing keyed is a coefficient, read whole at Enter.
  ASSERT_TRUE(session.Type(U'7'));
  EXPECT_FALSE(session.BoxOpen());
  EXPECT_EQ(session.PendingText(), "7");
  ASSERT_TRUE(session.Enter());
  ASSERT_TRUE(session.BoxOpen());
  EXPECT_EQ(session.TakeEvents().back().text,
            "Fórmula recusada no caractere 1 (\"7\"): coeficiente sem elemento depois dele.");
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_FALSE(session.BoxOpen());
}

TEST(KeySession, APasteKeysTheWholeFormulaOrTellsWhyNot) {
  KeySession session('.');
  ASSERT_TRUE(session.Paste(" H\u2082O\n"));
  EXPECT_EQ(session.display(), "H2O");
  EXPECT_FALSE(session.BoxOpen());
  session.TakeEvents();

  ASSERT_TRUE(session.Paste("CxO"));
  EXPECT_EQ(session.display(), "H2O");
  ASSERT_TRUE(session.BoxOpen());
  const PlatformEvent box = session.TakeEvents().back();
  EXPECT_EQ(box.kind, Kind::kInfo);
  EXPECT_EQ(box.caption, "Pesolab");
  EXPECT_EQ(box.text,
            "Colagem interrompida no caractere 2: \"x\" não é símbolo de elemento, "
            "algarismo, parêntese, colchete nem separador (· . *).");
  EXPECT_TRUE(session.Beeped());
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_FALSE(session.BoxOpen());
  EXPECT_EQ(session.display(), "H2O");
}

// Typed ZNO keys nothing: Z is refused, marked, and Enter says why; a group
// formula typed is collected until Enter, which keys it as pasted and gives
// its molar mass at once.
TEST(KeySession, TypingFollowsTheSharedRulesWithEnterAndEscape) {
  KeySession session('.');
  for (const char32_t c : std::u32string_view(U"ZNO")) {
    ASSERT_TRUE(session.Type(c));
  }
  EXPECT_EQ(session.display(), "");
  const std::string refusedZ =
      "\"Z\" não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *)";
  EXPECT_EQ(session.PendingLine(), "«Z»NO — " + refusedZ);
  EXPECT_NE(SessionReplyJson(session.TakeEvents(), session).find("\"pending\":\"«Z»NO — "),
            std::string::npos);
  ASSERT_TRUE(session.Enter());
  ASSERT_TRUE(session.BoxOpen());
  EXPECT_EQ(session.TakeEvents().back().text, "Fórmula recusada no caractere 1: " + refusedZ + ".");
  ASSERT_TRUE(session.Answer(std::nullopt));
  ASSERT_TRUE(session.Escape());
  EXPECT_EQ(session.PendingLine(), "");
  EXPECT_EQ(session.display(), "");
  for (const char32_t c : std::u32string_view(U"Ca(OH)2")) {
    ASSERT_TRUE(session.Type(c));
  }
  EXPECT_EQ(session.PendingText(), "Ca(OH)2");
  EXPECT_EQ(session.display(), "Ca");
  EXPECT_TRUE(session.Typing());
  session.TakeEvents();
  ASSERT_TRUE(session.Enter());
  EXPECT_EQ(session.PendingText(), "");
  ASSERT_TRUE(session.BoxOpen());
  EXPECT_EQ(session.TakeEvents().back(), Info("Anote o resultado e clique OK."));
  EXPECT_EQ(session.display(), "74.0918000000 g/mol");
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_EQ(session.display(), "");
  ASSERT_TRUE(session.Type(U'H'));
  ASSERT_TRUE(session.Type(U'e'));
  EXPECT_TRUE(session.Beeped());
  EXPECT_EQ(session.Note(), "\"He\" não está entre os 58 elementos do programa");
}

// The box names a character outside Latin-1 as it was pasted, on the page
// as on the desktop.
TEST(KeySession, APasteStopShowsTheCharacterItselfInUtf8) {
  KeySession session('.');
  ASSERT_TRUE(session.Paste("H2O\u2192"));
  ASSERT_TRUE(session.BoxOpen());
  const std::vector<PlatformEvent> events = session.TakeEvents();
  ASSERT_FALSE(events.empty());
  constexpr std::string_view kRefusal =
      "Colagem interrompida no caractere 4: \"\u2192\" não é símbolo de elemento, algarismo, "
      "parêntese, colchete nem separador (· . *).";
  EXPECT_EQ(events.back(), (PlatformEvent{Kind::kInfo, std::string(kRefusal), "Pesolab", {}}));
  EXPECT_NE(SessionReplyJson(events, session).find("caractere 4: \\\"\u2192\\\" não"),
            std::string::npos);
  EXPECT_EQ(session.display(), "");
}

TEST(SessionJson, RepliesAndKeysAreJsonInUtf8) {
  KeySession session('.');
  ASSERT_TRUE(session.Press(KeyCaptioned("1")));
  EXPECT_EQ(SessionReplyJson(session.TakeEvents(), session),
            "{\"events\":[{\"kind\":\"info\",\"text\":\"Clíque no símbolo do elemento.\","
            "\"caption\":\"Information\"}],\"boxOpen\":true,\"beep\":false,\"display\":\"\","
            "\"pending\":\"\",\"refused\":false,\"note\":\"\",\"typing\":false}");
  ASSERT_TRUE(session.Answer(std::nullopt));
  ASSERT_TRUE(session.Type(U'H'));
  EXPECT_EQ(SessionReplyJson(session.TakeEvents(), session),
            "{\"events\":[{\"kind\":\"display\",\"text\":\"H\"}],\"boxOpen\":false,"
            "\"beep\":false,\"key\":\"Button2\",\"display\":\"H\",\"pending\":\"\",\"refused\":"
            "false,\"note\":\"\","
            "\"typing\":true}");
  const std::string keys = CalculatorKeysJson();
  EXPECT_NE(keys.find("{\"control\":\"Button2\",\"caption\":\"H\",\"kind\":\"element\","
                      "\"name\":\"Hidrogênio\"}"),
            std::string::npos)
      << keys;
  EXPECT_NE(keys.find("{\"control\":\"Button17\",\"caption\":\"mg < >  mmol\","
                      "\"kind\":\"mgToMmol\"}"),
            std::string::npos);
}

// The page gets the distributor's texts read as the desktop program reads them.
TEST(SessionJson, DistributorTextsAreReadByTheCore) {
  EXPECT_EQ(DistributorTextsJson("# a comment\r\nmain.Label2 =  Inst A- \r\n"
                                 "credits.Label4 = Pa\xC3\xADs\xC2\xA0\n= no key\nno equals\n"
                                 "url = x=1\nmain.Label2 = later\n"),
            "{\"credits.Label4\":\"Pa\xC3\xADs\",\"main.Label2\":\"later\",\"url\":\"x=1\"}");
}

// Each answer runs the key again from its start, past the notes already
// shown: each result is recorded once, with the formula and the amount.
TEST(KeySession, EachResultIsRecordedOnceForTheHistory) {
  KeySession session('.');
  PressAll(session, {"H", "2", "O"});
  ASSERT_TRUE(session.Press(KeyCaptioned("mg < >  mmol")));
  std::vector<ResultRow> rows;
  const std::optional<std::string> ok;
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>("1000"), ok, ok, ok}) {
    ASSERT_TRUE(session.BoxOpen());
    ASSERT_TRUE(session.Answer(answer));
    for (ResultRow& row : session.TakeResults()) {
      rows.push_back(std::move(row));
    }
  }
  EXPECT_FALSE(session.BoxOpen());
  // The molar mass's row, then the result that completes it.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].molarMass, "18.0148000000");
  EXPECT_EQ(rows[0].result, "");
  EXPECT_TRUE(rows[1].completesLast);
  EXPECT_EQ(rows[1].result, "55.5099140706");

  ASSERT_TRUE(session.Press(KeyCaptioned("1")));  // refused: no element keyed, no result
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_TRUE(session.TakeResults().empty());

  ResultHistory history;
  for (ResultRow& row : rows) {
    row.time = "14:03:27";
    history.Add(std::move(row));
  }
  EXPECT_EQ(HistoryJson(history),
            R"([{"time":"14:03:27","formula":"H2O","molarMass":"18.0148000000",)"
            R"("amount":"1000","amountUnit":"mg","result":"55.5099140706","resultUnit":"mmol"}])");
}

}  // namespace
}  // namespace pesolab
