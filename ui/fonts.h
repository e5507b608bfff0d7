// The fonts the layouts name, by face, character height in pixels and weight,
// each with the installed family that stands in for it when it is missing.
#pragma once

#include <QFont>

#include "frontend/window_layouts.h"

namespace pesolab {

QFont MakeFont(const FontSpec& wanted);

}  // namespace pesolab
