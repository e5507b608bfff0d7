// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/layout_json.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pesolab
