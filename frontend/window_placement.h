// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window of our own opens beside another: on its right where it fits
// on the screen, else on its left, else as near as it can be, always wholly
// on the screen's usable part. No toolkit here: rectangles in pixels, as the
// windowing system gives them (outer frames, the screen's available area).
#pragma once

namespace pesolab {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }  // one past the last column
  int bottom() const { return top + height; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The gap between the two frames.
inline constexpr int kBesideGap = 9;

// The outer frame for a window of size frame.width x frame.height beside
// main, top edges level where the screen allows. A window larger than the
// screen keeps its top-left corner on it.
ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& frame, const ScreenRect& screen);

// Whether inner lies wholly in outer.
bool Contains(const ScreenRect& outer, const ScreenRect& inner);

}  // namespace pesolab
