// SPDX-License-Identifier: GPL-3.0-or-later
// The same short stories of use through the page's session and through the
// main window's controller that the Qt and Windows programs wrap: both must
// give the same boxes and display writes, in the same order, and the same
// history rows.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "calc/messages.h"
#include "frontend/main_window.h"
#include "tests/support/recording_platform.h"
#include "web/core/key_session.h"

namespace pesolab {
namespace {

struct Step {
  enum class Kind { kType, kPaste, kClick, kEnter, kEscape, kBackspace } kind;
  std::u32string text;  // typed characters, or the key's caption to click
  std::string utf8;     // pasted text
};

struct Story {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> answers;  // the input boxes' texts, in order
};

using K = Step::Kind;

std::vector<Story> Stories() {
  return {
      {"type and compute", {{K::kType, U"H2O", {}}, {K::kEnter, {}, {}}}, {}},
      {"paste a hydrate and compute",
       {{K::kPaste, {}, "CuSO4·5H2O"}, {K::kClick, U"Massa Molar", {}}},
       {}},
      {"a refused paste keeps the formula",
       {{K::kType, U"Na", {}}, {K::kPaste, {}, "Cl)"}, {K::kEscape, {}, {}}},
       {}},
      {"a typed conversion", {{K::kType, U"NaCl", {}}, {K::kClick, U"mg < >  mmol", {}}}, {"500"}},
      {"typing taken back",
       {{K::kType, U"CaCO", {}},
        {K::kBackspace, {}, {}},
        {K::kType, U"3", {}},
        {K::kEnter, {}, {}}},
       {}},
      {"a digit first, then a collected group",
       {{K::kType, U"2", {}}, {K::kType, U"Ca(OH)2", {}}, {K::kEnter, {}, {}}},
       {}},
  };
}

const CalculatorKey& KeyCaptioned(std::u32string_view caption) {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (std::u32string(key.caption.begin(), key.caption.end()) == caption) {
      return key;
    }
  }
  ADD_FAILURE() << "no key";
  return CalculatorKeys().front();
}

struct Transcript {
  std::vector<PlatformEvent> events;
  std::vector<ResultRow> rows;
};

// The page's session, each box answered as the page's user would.
Transcript ThroughThePage(const Story& story) {
  KeySession session('.');
  std::deque<std::string> answers(story.answers.begin(), story.answers.end());
  Transcript transcript;
  const auto answerBoxes = [&] {
    for (PlatformEvent& event : session.TakeEvents()) {
      transcript.events.push_back(std::move(event));
    }
    while (session.BoxOpen()) {
      std::optional<std::string> answer;
      if (transcript.events.back().kind == PlatformEvent::Kind::kAsk && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      session.Answer(answer);
      for (PlatformEvent& event : session.TakeEvents()) {
        transcript.events.push_back(std::move(event));
      }
    }
  };
  for (const Step& step : story.steps) {
    switch (step.kind) {
      case K::kType:
        for (const char32_t c : step.text) {
          session.Type(c);
          answerBoxes();
        }
        continue;
      case K::kPaste:
        session.Paste(step.utf8);
        break;
      case K::kClick:
        session.Press(KeyCaptioned(step.text));
        break;
      case K::kEnter:
        session.Enter();
        break;
      case K::kEscape:
        session.Escape();
        break;
      case K::kBackspace:
        session.Backspace();
        break;
    }
    answerBoxes();
  }
  transcript.rows = session.TakeResults();
  return transcript;
}

// The desktop programs' controller over a platform that records the boxes;
// the host keeps the refusals, as boxes of the program's caption.
class StoryHost final : public MainWindowHost {
 public:
  explicit StoryHost(Transcript& transcript, const RecordingPlatform& platform)
      : transcript_(transcript), platform_(platform) {}

  void Beep() override {}
  void ShowKeyPressed(const CalculatorKey&, int) override {}
  void ShowPendingLine(std::string_view, std::string_view, bool) override {}
  void ShowRefusal(std::string_view text) override {
    Catch();
    transcript_.events.push_back(
        {PlatformEvent::Kind::kInfo, std::string(text), std::string(messages::kProgramCaption)});
    shown_ = platform_.events().size();
  }
  void ShowFault(std::string_view text) override {
    Catch();
    transcript_.events.push_back(
        {PlatformEvent::Kind::kFault, std::string(text), std::string(messages::kProgramCaption)});
  }
  void WriteClipboard(std::string_view) override {}
  std::optional<std::string> ReadClipboard() override { return clipboard; }
  bool Has(MainAction) const override { return false; }
  void Open(MainAction) override {}
  void RunFlow(FlowAction) override {}
  void ResultShown(const ResultRow& row) override { transcript_.rows.push_back(row); }

  // The platform's events not yet in the transcript.
  void Catch() {
    const auto& events = platform_.events();
    transcript_.events.insert(transcript_.events.end(),
                              events.begin() + static_cast<std::ptrdiff_t>(shown_), events.end());
    shown_ = events.size();
  }

  std::string clipboard;

 private:
  Transcript& transcript_;
  const RecordingPlatform& platform_;
  std::size_t shown_ = 0;
};

Transcript ThroughTheDesktop(const Story& story) {
  Transcript transcript;
  RecordingPlatform platform;
  for (const std::string& answer : story.answers) {
    platform.QueueAnswer(answer);
  }
  StoryHost host(transcript, platform);
  MainWindowController main(platform, host, '.');
  for (const Step& step : story.steps) {
    switch (step.kind) {
      case K::kType:
        for (const char32_t c : step.text) {
          main.Type(c);
        }
        break;
      case K::kPaste:
        host.clipboard = step.utf8;
        main.Choose(MainAction::kPaste);
        break;
      case K::kClick:
        for (const KeyLayout& key : MainWindowLayout().keys) {
          if (key.key == &KeyCaptioned(step.text)) {
            main.Click(key);
          }
        }
        break;
      case K::kEnter:
        main.Key({KeyName::kEnter});
        break;
      case K::kEscape:
        main.Key({KeyName::kEscape});
        break;
      case K::kBackspace:
        main.Key({KeyName::kBackspace});
        break;
    }
    host.Catch();
  }
  return transcript;
}

TEST(FaceStories, ThePageAndTheDesktopControllerTellTheSameStory) {
  for (const Story& story : Stories()) {
    SCOPED_TRACE(story.name);
    const Transcript page = ThroughThePage(story);
    const Transcript desktop = ThroughTheDesktop(story);
    EXPECT_FALSE(page.events.empty());
    EXPECT_EQ(page.events, desktop.events);
    EXPECT_EQ(page.rows, desktop.rows);
  }
}

}  // namespace
}  // namespace pesolab
