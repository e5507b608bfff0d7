// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_placement.h"

#include <algorithm>

namespace pesolab {
namespace {

// start, moved as little as needed to bring [start, start + length) into
// [low, high); low when it is longer than the room.
int Clamp(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

bool Contains(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& frame, const ScreenRect& screen) {
  ScreenRect placed = frame;
  placed.top = Clamp(main.top, frame.height, screen.top, screen.bottom());
  const int right = main.right() + kBesideGap;
  const int left = main.left - kBesideGap - frame.width;
  if (right + frame.width <= screen.right()) {
    placed.left = right;
  } else if (left >= screen.left) {
    placed.left = left;
  } else {
    // Neither side has room: over the main window, on the screen.
    placed.left = Clamp(right, frame.width, screen.left, screen.right());
  }
  return placed;
}

}  // namespace pesolab
