// SPDX-License-Identifier: GPL-3.0-or-later
// What a front end relies on when it walks the layout data without a
// toolkit: the main window presses every calculator key from exactly one
// key, and the other keys move between the windows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

#include "calc/key_table.h"
#include "frontend/window_layouts.h"

namespace pesolab {
namespace {

TEST(WindowLayoutsTest, KeysPressTheirCalculatorKeyOrMoveBetweenTheWindows) {
  struct Expected {
    const WindowLayout& window;
    std::map<std::string_view, FlowAction> flowKeys;
  };
  const Expected windows[] = {
      {MainWindowLayout(),
       {{"Button19", FlowAction::kShowCredits}, {"Button14", FlowAction::kShowNotice}}},
      {CreditsWindowLayout(), {{"Button1", FlowAction::kReturnToMain}}},
      {NoticeWindowLayout(), {{"Button1", FlowAction::kEndProgram}}},
  };
  std::multiset<const CalculatorKey*> pressed;
  for (const Expected& expected : windows) {
    SCOPED_TRACE(expected.window.control);
    std::map<std::string_view, FlowAction> flowKeys;
    for (const KeyLayout& key : expected.window.keys) {
      SCOPED_TRACE(key.control);
      EXPECT_FALSE(key.caption.empty());
      if (key.key == nullptr) {
        flowKeys[key.control] = key.flow;
        continue;
      }
      EXPECT_EQ(key.flow, FlowAction::kNone);
      EXPECT_EQ(key.control, key.key->control);
      EXPECT_EQ(key.caption, key.key->caption);
      pressed.insert(key.key);
    }
    EXPECT_EQ(flowKeys, expected.flowKeys);
  }
  EXPECT_EQ(MainWindowLayout().keys.size(), kMainWindowKeyCount);
  ASSERT_EQ(pressed.size(), CalculatorKeys().size());
  for (const CalculatorKey& key : CalculatorKeys()) {
    EXPECT_EQ(pressed.count(&key), 1U) << key.control;
  }
}

// The line under the display lies between the display and the keys: it
// covers none of them, the keys 1 and 2 beside the display included.
TEST(WindowLayoutsTest, ThePendingLineCoversNoKey) {
  const Box line = PendingLineBox();
  const Box display = MainWindowLayout().display->box;
  EXPECT_EQ(line.top, display.top + display.height);
  EXPECT_EQ(line.left, display.left);
  EXPECT_GE(line.height, 12) << "too low for a line of text";
  const auto overlap = [](const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  for (const KeyLayout& key : MainWindowLayout().keys) {
    EXPECT_FALSE(overlap(line, key.box)) << key.control;
  }
}

}  // namespace
}  // namespace pesolab
