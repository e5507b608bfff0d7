// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour once for every face: the keyboard map and the
// display's menu as tables, and the controller against a host that records
// what it is asked to draw.
#include "frontend/main_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/formula_paste.h"
#include "tests/support/recording_platform.h"
#include "text/latin1.h"

namespace pesolab {
namespace {

KeyStroke Stroke(KeyName name, std::string_view held = "", char letter = 0) {
  KeyStroke stroke;
  stroke.name = name;
  stroke.letter = letter;
  stroke.control = held.find('c') != std::string_view::npos;
  stroke.alt = held.find('a') != std::string_view::npos;
  stroke.shift = held.find('s') != std::string_view::npos;
  stroke.repeat = held.find('r') != std::string_view::npos;
  return stroke;
}

KeyStroke Ctrl(char letter) {
  return Stroke(KeyName::kLetter, "c", letter);
}

struct MapCase {
  const char* what;
  KeyStroke stroke;
  bool typing;
  MainAction action;
};

TEST(KeyboardMapTest, EachKeyReachesItsAction) {
  const MapCase kCases[] = {
      {"Enter after typing", Stroke(KeyName::kEnter), true, MainAction::kEnter},
      {"Enter after a click is the focused key's", Stroke(KeyName::kEnter), false,
       MainAction::kNone},
      {"Shift+Enter is no typing's", Stroke(KeyName::kEnter, "s"), true, MainAction::kNone},
      {"Space after typing", Stroke(KeyName::kSpace), true, MainAction::kTypeSpace},
      {"Space after a click", Stroke(KeyName::kSpace), false, MainAction::kNone},
      {"Tab", Stroke(KeyName::kTab), true, MainAction::kEndTyping},
      {"Shift+Tab", Stroke(KeyName::kTab, "s"), false, MainAction::kEndTyping},
      {"Backspace", Stroke(KeyName::kBackspace), false, MainAction::kBackspace},
      {"Shift+Backspace", Stroke(KeyName::kBackspace, "s"), true, MainAction::kBackspace},
      {"Ctrl+Backspace", Stroke(KeyName::kBackspace, "c"), true, MainAction::kNone},
      {"Escape", Stroke(KeyName::kEscape), false, MainAction::kEscape},
      {"Alt+Escape", Stroke(KeyName::kEscape, "a"), false, MainAction::kNone},
      {"Ctrl+C", Ctrl('C'), false, MainAction::kCopy},
      {"Ctrl+Insert", Stroke(KeyName::kInsert, "c"), true, MainAction::kCopy},
      {"Ctrl+V", Ctrl('V'), true, MainAction::kPaste},
      {"Shift+Insert", Stroke(KeyName::kInsert, "s"), false, MainAction::kPaste},
      {"Insert alone", Stroke(KeyName::kInsert), false, MainAction::kNone},
      {"Ctrl+M", Ctrl('M'), false, MainAction::kMgToMmol},
      {"Ctrl+G", Ctrl('G'), true, MainAction::kMmolToMg},
      {"Ctrl+H", Ctrl('H'), false, MainAction::kHistory},
      {"Ctrl+L", Ctrl('L'), false, MainAction::kLab},
      {"Ctrl+Shift+H", Stroke(KeyName::kLetter, "cs", 'H'), false, MainAction::kNone},
      {"Ctrl+Alt+M (AltGr)", Stroke(KeyName::kLetter, "ca", 'M'), false, MainAction::kNone},
      {"Ctrl+X", Ctrl('X'), false, MainAction::kNone},
      {"a letter alone is typed, not mapped", Stroke(KeyName::kLetter, "", 'H'), true,
       MainAction::kNone},
  };
  for (const MapCase& c : kCases) {
    EXPECT_EQ(KeyboardAction(c.stroke, c.typing), c.action) << c.what;
  }
}

TEST(KeyboardMapTest, TypedCharactersLeaveControlsAndAClickedSpaceAlone) {
  EXPECT_TRUE(IsTypedCharacter(U'H', false));
  EXPECT_TRUE(IsTypedCharacter(U'·', false));
  EXPECT_TRUE(IsTypedCharacter(U'\U0001F600', false));
  EXPECT_TRUE(IsTypedCharacter(U' ', true));
  EXPECT_FALSE(IsTypedCharacter(U' ', false));
  for (const char32_t control : {U'\t', U'\r', U'\b', U'\x1B', U'\x7F'}) {
    EXPECT_FALSE(IsTypedCharacter(control, true)) << static_cast<int>(control);
  }
}

TEST(DisplayMenuTest, EntriesInOrderWithTheirShortcutsReachTheirActions) {
  struct Expected {
    MainAction action;
    std::string_view text;
    char shortcut;
  };
  const Expected kExpected[] = {
      {MainAction::kCopy, "Copiar", 0},
      {MainAction::kMgToMmol, "mg < >  mmol", 'M'},
      {MainAction::kMmolToMg, "mmol < > mg", 'G'},
      {MainAction::kHistory, "Histórico...", 'H'},
      {MainAction::kLab, "Laboratório...", 'L'},
  };
  const auto menu = DisplayMenu();
  ASSERT_EQ(menu.size(), std::size(kExpected));
  std::set<char> shortcuts;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    SCOPED_TRACE(kExpected[i].text);
    EXPECT_EQ(menu[i].action, kExpected[i].action);
    EXPECT_EQ(menu[i].text, kExpected[i].text);
    EXPECT_EQ(menu[i].shortcut, kExpected[i].shortcut);
    if (menu[i].shortcut != 0) {
      EXPECT_TRUE(shortcuts.insert(menu[i].shortcut).second);
      // The shortcut the menu shows is the one the keyboard map keeps,
      // typing or not.
      EXPECT_EQ(KeyboardAction(Ctrl(menu[i].shortcut), false), menu[i].action);
      EXPECT_EQ(KeyboardAction(Ctrl(menu[i].shortcut), true), menu[i].action);
    }
  }
  // A conversion's entry is captioned as its key.
  EXPECT_EQ(menu[1].text, Latin1ToUtf8(CommandKey(KeyKind::kMgToMmol).caption));
  EXPECT_EQ(menu[2].text, Latin1ToUtf8(CommandKey(KeyKind::kMmolToMg).caption));
  // Only the lab may be missing from a face.
  for (const DisplayMenuEntry& entry : menu) {
    EXPECT_EQ(entry.optional, entry.action == MainAction::kLab) << entry.text;
  }
}

// Writes down every request as one line.
class RecordingHost final : public MainWindowHost {
 public:
  explicit RecordingHost(bool hasLab) : hasLab_(hasLab) {}

  std::vector<std::string> log;
  std::optional<std::string> clipboard = std::string();
  std::vector<ResultRow> rows;

  void Beep() override { log.emplace_back("beep"); }
  void ShowKeyPressed(const CalculatorKey& key, int milliseconds) override {
    log.push_back("pressed " + std::string(key.caption) + " " + std::to_string(milliseconds));
  }
  void ShowPendingLine(std::string_view pending, std::string_view note, bool typing) override {
    if (!pending.empty() || !note.empty()) {
      log.push_back("line [" + std::string(pending) + "] [" + std::string(note) + "]");
    }
    typing_ = typing;
  }
  void ShowRefusal(std::string_view text) override {
    log.push_back("refusal " + std::string(text));
  }
  void ShowFault(std::string_view text) override { log.push_back("fault " + std::string(text)); }
  void WriteClipboard(std::string_view utf8) override { clipboard = std::string(utf8); }
  std::optional<std::string> ReadClipboard() override { return clipboard; }
  bool Has(MainAction action) const override {
    return action == MainAction::kHistory || (action == MainAction::kLab && hasLab_);
  }
  void Open(MainAction action) override {
    log.emplace_back(action == MainAction::kLab ? "open lab" : "open history");
  }
  void RunFlow(FlowAction action) override {
    log.push_back("flow " + std::to_string(static_cast<int>(action)));
  }
  void ResultShown(const ResultRow& row) override { rows.push_back(row); }

  bool typing() const { return typing_; }

 private:
  bool hasLab_;
  bool typing_ = false;
};

struct MainWindowTest : testing::Test {
  RecordingPlatform platform;
  RecordingHost host{true};
  MainWindowController main{platform, host, '.'};

  void TypeText(std::u32string_view text) {
    for (const char32_t c : text) {
      EXPECT_TRUE(main.Type(c));
    }
  }
  const KeyLayout& LayoutKey(std::string_view control) {
    for (const KeyLayout& key : MainWindowLayout().keys) {
      if (key.control == control) {
        return key;
      }
    }
    ADD_FAILURE() << control;
    return MainWindowLayout().keys.front();
  }
};

TEST_F(MainWindowTest, TypedKeysShowPressedAndEnterGivesTheMolarMass) {
  TypeText(U"H2O");
  EXPECT_TRUE(host.typing());
  EXPECT_EQ(main.DisplayText(), "H2O");
  EXPECT_TRUE(main.Key(Stroke(KeyName::kEnter)));
  EXPECT_EQ(host.log, (std::vector<std::string>{"pressed H 100", "pressed 2 100", "pressed O 100",
                                                "pressed Massa Molar 100"}));
  ASSERT_EQ(host.rows.size(), 1U);
  EXPECT_EQ(host.rows[0].formula, "H2O");
  EXPECT_EQ(host.rows[0].molarMass, "18.0148000000");
}

TEST_F(MainWindowTest, AHeldEnterComputesOnce) {
  TypeText(U"H");
  EXPECT_TRUE(main.Key(Stroke(KeyName::kEnter, "r")));
  EXPECT_TRUE(host.rows.empty());
}

// A refused character beeps; the line shows it marked, as a note.
TEST_F(MainWindowTest, WhatChangesNothingBeepsWithItsNote) {
  TypeText(U"He");
  EXPECT_EQ(host.log,
            (std::vector<std::string>{
                "pressed H 100",
                "line [] [«He» — \"He\" não está entre os 58 elementos do programa]", "beep"}));
  EXPECT_EQ(main.DisplayText(), "H");
}

TEST_F(MainWindowTest, AClickIsSilentAndAFlowKeyMovesTheFlow) {
  // A digit with nothing keyed: the calculator's own box, and no beep.
  main.Click(LayoutKey("Button4"));
  EXPECT_TRUE(host.log.empty());
  ASSERT_EQ(platform.events().size(), 1U);
  EXPECT_EQ(platform.events()[0].kind, PlatformEvent::Kind::kInfo);
  main.Click(LayoutKey("Button2"));
  EXPECT_EQ(main.DisplayText(), "H");
  EXPECT_FALSE(host.typing());
  main.Click(LayoutKey("Button19"));
  main.Click(LayoutKey("Button14"));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "flow " + std::to_string(static_cast<int>(FlowAction::kShowCredits)),
                          "flow " + std::to_string(static_cast<int>(FlowAction::kShowNotice))}));
}

TEST_F(MainWindowTest, TabHandsEnterAndSpaceBackToTheFocusedKey) {
  TypeText(U"H");
  EXPECT_FALSE(main.Key(Stroke(KeyName::kTab)));
  EXPECT_FALSE(main.Key(Stroke(KeyName::kEnter)));
  EXPECT_FALSE(main.Key(Stroke(KeyName::kSpace)));
  EXPECT_FALSE(main.Type(U' '));
  EXPECT_TRUE(host.rows.empty());
}

TEST_F(MainWindowTest, ATypedSpaceTakesItsReleaseToo) {
  TypeText(U"H");
  EXPECT_FALSE(main.KeyReleased(Stroke(KeyName::kSpace)));
  EXPECT_TRUE(main.Key(Stroke(KeyName::kSpace)));
  // The blank is collected, to be read whole at Enter; the key is not pressed.
  EXPECT_EQ(host.log.back(), "line [H ] []");
  EXPECT_TRUE(main.KeyReleased(Stroke(KeyName::kSpace)));
  EXPECT_FALSE(main.KeyReleased(Stroke(KeyName::kSpace)));
  EXPECT_EQ(main.DisplayText(), "H");
}

TEST_F(MainWindowTest, CopyBeepsOnAnEmptyDisplayAndCopiesItsText) {
  host.clipboard = "kept";
  EXPECT_TRUE(main.Key(Ctrl('C')));
  EXPECT_EQ(host.log, std::vector<std::string>{"beep"});
  EXPECT_EQ(host.clipboard, "kept");
  TypeText(U"Na");
  main.Choose(MainAction::kCopy);
  EXPECT_EQ(host.clipboard, "Na");
}

TEST_F(MainWindowTest, PasteKeysAHydrateWholeOrRefusesWhatIsTooLarge) {
  host.clipboard = "CuSO4·5H2O";
  EXPECT_TRUE(main.Key(Stroke(KeyName::kInsert, "s")));
  EXPECT_EQ(main.DisplayText(), "CuSO4H10O5");
  host.log.clear();
  host.clipboard = std::nullopt;
  EXPECT_TRUE(main.Key(Ctrl('V')));
  EXPECT_EQ(host.log, (std::vector<std::string>{"beep", "refusal " + PasteTooLargeMessage()}));
  EXPECT_EQ(main.DisplayText(), "CuSO4H10O5");
}

TEST_F(MainWindowTest, BackspaceAndEscapeTakeBackAndClear) {
  TypeText(U"NaCl");
  EXPECT_TRUE(main.Key(Stroke(KeyName::kBackspace)));
  EXPECT_EQ(main.DisplayText(), "Na");
  EXPECT_TRUE(main.Key(Stroke(KeyName::kEscape)));
  EXPECT_TRUE(main.DisplayText().empty());
}

TEST_F(MainWindowTest, TheConversionsEntriesPressTheirKeys) {
  TypeText(U"H2O");
  platform.QueueAnswer("1000");
  EXPECT_TRUE(main.Key(Ctrl('M')));
  ASSERT_EQ(host.rows.size(), 2U);
  EXPECT_EQ(host.rows[1].result, "55.5099140706");
  EXPECT_EQ(host.rows[1].resultUnit, "mmol");
}

TEST_F(MainWindowTest, TheHistoryAndTheLabOpenFromTheirEntries) {
  EXPECT_TRUE(main.Key(Ctrl('H')));
  EXPECT_TRUE(main.Key(Ctrl('L')));
  EXPECT_EQ(host.log, (std::vector<std::string>{"open history", "open lab"}));
}

TEST(MainWindowWithoutLabTest, TheLabEntryIsLeftToTheToolkit) {
  RecordingPlatform platform;
  RecordingHost host(false);
  MainWindowController main(platform, host, '.');
  EXPECT_FALSE(main.Offers(MainAction::kLab));
  EXPECT_TRUE(main.Offers(MainAction::kHistory));
  EXPECT_TRUE(main.Offers(MainAction::kCopy));
  EXPECT_FALSE(main.Key(Ctrl('L')));
  main.Choose(MainAction::kLab);
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
}  // namespace pesolab
