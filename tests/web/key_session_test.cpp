#include "web/core/key_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "calc/latin1_literal.h"
#include "web/core/session_json.h"

namespace pesolab {
namespace {

using Kind = SessionEvent::Kind;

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

SessionEvent Shown(std::string_view text) {
  return {Kind::kDisplay, std::string(text), {}, {}};
}
SessionEvent Info(std::string_view text) {
  return {Kind::kInfo, std::string(text), "Information", {}};
}
SessionEvent Error(std::string_view text) {
  return {Kind::kError, std::string(text), "Error", {}};
}
SessionEvent Ask(std::string_view prompt) {
  return {Kind::kAsk, std::string(prompt), "Pesolab-1.1", ""};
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
            (std::vector{Shown("18.0148000000 g/mol"), Info("Anote o resultado e clique OK.")}));
  EXPECT_EQ(session.display(), "18.0148000000 g/mol");

  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_EQ(session.TakeEvents(), std::vector{Shown("")});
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
                         Shown("18.0148000000 g/mol"), Info("Anote a massa molar e clique OK."),
                         Shown("55.5099140706 mmol"),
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
  const std::vector<SessionEvent> events = session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (SessionEvent{Kind::kFault, "Floating point overflow.", "Pesolab", {}}));
  EXPECT_TRUE(session.BoxOpen());
  ASSERT_TRUE(session.Answer(std::nullopt));
  EXPECT_FALSE(session.BoxOpen());
  EXPECT_TRUE(session.Press(KeyCaptioned("H")));
}

// Records what the calculator does when every box is answered at once.
class AnsweringPlatform : public Platform {
 public:
  explicit AnsweringPlatform(std::deque<std::optional<std::string>>& answers) : answers_(answers) {}
  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override {
    display_ = text;
    events.push_back(Shown(text));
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
    events.push_back(
        {Kind::kAsk, std::string(prompt), std::string(caption), std::string(defaultText)});
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer.value_or(std::string(defaultText));
  }
  std::vector<SessionEvent> events;

 private:
  std::deque<std::optional<std::string>>& answers_;
  std::string display_;
};

// Random keys and answers through the session give the same steps, state and
// display as the calculator called straight through.
TEST(KeySession, RandomKeysMatchTheCalculatorCalledDirectly) {
  const std::vector<std::string> amounts{"1",   "1000", "0.002", "0.001", "1E37", "1E39",
                                         "abc", "",     "-5",    " 5",    "2"};
  const auto keys = CalculatorKeys();
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    KeySession session(seed % 2 == 0 ? ',' : '.');
    std::deque<std::optional<std::string>> answers;
    AnsweringPlatform direct(answers);
    Calculator calculator(direct, seed % 2 == 0 ? ',' : '.');
    std::vector<SessionEvent> sessionEvents;
    for (int step = 0; step < 300; ++step) {
      const CalculatorKey& key = keys[random() % keys.size()];
      ASSERT_TRUE(session.Press(key));
      std::vector<std::optional<std::string>> given;
      for (SessionEvent& event : session.TakeEvents()) {
        sessionEvents.push_back(event);
      }
      while (session.BoxOpen()) {
        const bool asking = sessionEvents.back().kind == Kind::kAsk;
        const bool fault = sessionEvents.back().kind == Kind::kFault;
        std::optional<std::string> answer;
        if (asking && random() % 8 != 0) {
          answer = amounts[random() % amounts.size()];
        }
        if (!fault) {
          given.push_back(answer);
        }
        ASSERT_TRUE(session.Answer(answer));
        for (SessionEvent& event : session.TakeEvents()) {
          sessionEvents.push_back(event);
        }
      }
      answers.assign(given.begin(), given.end());
      if (const auto fault = DispatchKey(calculator, key)) {
        direct.events.push_back({Kind::kFault, *fault, "Pesolab", {}});
      }
      ASSERT_TRUE(answers.empty());
      ASSERT_EQ(session.state(), calculator.state()) << "seed " << seed << " step " << step;
      ASSERT_EQ(session.display(), direct.DisplayText());
    }
    EXPECT_EQ(sessionEvents, direct.events) << "seed " << seed;
  }
}

TEST(SessionJson, RepliesAndKeysAreJsonInUtf8) {
  KeySession session('.');
  ASSERT_TRUE(session.Press(KeyCaptioned("1")));
  EXPECT_EQ(SessionReplyJson(session.TakeEvents(), session),
            "{\"events\":[{\"kind\":\"info\",\"text\":\"Clíque no símbolo do elemento.\","
            "\"caption\":\"Information\"}],\"boxOpen\":true,\"display\":\"\"}");
  const std::string keys = CalculatorKeysJson();
  EXPECT_NE(keys.find("{\"control\":\"Button2\",\"caption\":\"H\",\"kind\":\"element\","
                      "\"name\":\"Hidrogênio\"}"),
            std::string::npos)
      << keys;
  EXPECT_NE(keys.find("{\"control\":\"Button17\",\"caption\":\"mg < >  mmol\","
                      "\"kind\":\"mgToMmol\"}"),
            std::string::npos);
}

}  // namespace
}  // namespace pesolab
