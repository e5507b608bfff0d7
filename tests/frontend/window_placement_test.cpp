// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_placement.h"

#include <gtest/gtest.h>

namespace pesolab {
namespace {

// The history window (its outer frame 420 x 300) beside the main window
// (586 x 350 with its frame), on the screens people have.
TEST(WindowPlacementTest, BesideWhereItFitsElseOnTheScreen) {
  struct Case {
    const char* what;
    ScreenRect main;
    ScreenRect screen;
    ScreenRect expected;
  };
  const ScreenRect frame{0, 0, 420, 300};
  // The expected positions leave a gap of 9: in the first case the main window ends at 28 + 586 =
  // 614, so the frame starts at 623. On the left the same gap gives 1300 - 420 - 9 = 871. With no
  // room on either side the frame is held at the screen's right edge, 1024 - 420 = 604, and
  // overlaps the main window by 10.
  const Case kCases[] = {
      {"wide screen: on the right", {28, 34, 586, 350}, {0, 0, 1920, 1040}, {623, 34, 420, 300}},
      {"1024 x 768: no room on either side, kept on the screen",
       {28, 34, 586, 350},
       {0, 0, 1024, 740},
       {604, 34, 420, 300}},
      {"main moved right: on its left",
       {1300, 34, 586, 350},
       {0, 0, 1920, 1040},
       {871, 34, 420, 300}},
      {"main at the bottom: raised to fit",
       {28, 900, 586, 350},
       {0, 0, 1920, 1040},
       {623, 740, 420, 300}},
      {"scale 2 on 1920 x 1080: on the right",
       {56, 68, 1172, 700},
       {0, 0, 1920, 1040},
       {1237, 68, 420, 300}},
      {"a second screen to the right",
       {1950, 34, 586, 350},
       {1920, 0, 1280, 1024},
       {2545, 34, 420, 300}},
  };
  for (const Case& c : kCases) {
    const ScreenRect placed = PlaceBeside(c.main, frame, c.screen);
    EXPECT_EQ(placed, c.expected) << c.what << ": at " << placed.left << "," << placed.top;
    // Checked apart from the equality, so a mistaken table row that lies off the screen fails too.
    EXPECT_TRUE(Contains(c.screen, placed)) << c.what;
  }
}

}  // namespace
}  // namespace pesolab
