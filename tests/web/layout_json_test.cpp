// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/layout_json.h"

#include <gtest/gtest.h>

#include "web/core/page_keys.h"

namespace pesolab {
namespace {

// The page builds its display menu and its Ctrl shortcuts from this: the
// desktop program's entries, in their order, with the keys the conversions
// press.
TEST(LayoutJson, TheDisplayMenuIsTheDesktopsTable) {
  EXPECT_EQ(DisplayMenuJson(),
            "[{\"action\":\"copy\",\"text\":\"Copiar\",\"shortcut\":null,\"key\":null,"
            "\"optional\":false},"
            "{\"action\":\"mgToMmol\",\"text\":\"mg < >  mmol\",\"shortcut\":\"M\","
            "\"key\":\"Button17\",\"optional\":false},"
            "{\"action\":\"mmolToMg\",\"text\":\"mmol < > mg\",\"shortcut\":\"G\","
            "\"key\":\"Button46\",\"optional\":false},"
            "{\"action\":\"history\",\"text\":\"Histórico...\",\"shortcut\":\"H\",\"key\":null,"
            "\"optional\":false},"
            "{\"action\":\"lab\",\"text\":\"Laboratório...\",\"shortcut\":\"L\",\"key\":null,"
            "\"optional\":true}]");
}

// The browser's names of the keys reach the shared keyboard map.
TEST(PageKeys, TheBrowsersKeyNamesReachTheKeyboardMap) {
  struct Case {
    std::string_view key;
    bool control;
    bool shift;
    bool typing;
    std::string_view action;
  };
  const Case kCases[] = {
      {"Enter", false, false, true, "enter"},
      {"Enter", false, false, false, "none"},
      {" ", false, false, true, "typeSpace"},
      {" ", false, false, false, "none"},
      {"Tab", false, true, false, "endTyping"},
      {"Backspace", false, false, false, "backspace"},
      {"Escape", false, false, true, "escape"},
      {"c", true, false, false, "copy"},
      {"C", true, false, false, "copy"},
      {"Insert", true, false, false, "copy"},
      {"v", true, false, true, "paste"},
      {"Insert", false, true, false, "paste"},
      {"m", true, false, false, "mgToMmol"},
      {"g", true, false, false, "mmolToMg"},
      {"h", true, false, false, "history"},
      {"l", true, false, false, "lab"},
      {"h", false, false, true, "none"},
      {"\u00e7", true, false, false, "none"},
      {"Unidentified", true, false, false, "none"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PageKeyAction(c.key, c.control, false, c.shift, c.typing), c.action) << c.key;
  }
  EXPECT_EQ(PageKeyAction("h", true, true, false, false), "none") << "Ctrl+Alt";
}

}  // namespace
}  // namespace pesolab
