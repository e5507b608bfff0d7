// The fonts the layouts name, by character height in pixels and weight, each
// with the installed family that stands in for it when it is missing.
#pragma once

#include <QFont>

namespace pesolab {

enum class FontFace { kTimesNewRoman, kPerpetua, kSystem, kZapfHumanist };

struct FontSpec {
  FontFace face;
  int pixels;  // character height, internal leading not counted
  bool bold;
};

QFont MakeFont(const FontSpec& wanted);

}  // namespace pesolab
