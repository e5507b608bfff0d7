// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the layouts name, by face, character height in pixels and weight,
// each with the installed family that stands in for it when it is missing.
#pragma once

#include <QFont>

#include "frontend/window_layouts.h"

namespace pesolab {

QFont MakeFont(const FontSpec& wanted);

// The message and input boxes' font: the system's size in a named sans-serif
// family, the package's font dependency (where that family is all a system
// has, its "sans-serif" can be a monospace face).
inline constexpr const char* kBoxFamily = "Liberation Sans";
QFont BoxFont();

}  // namespace pesolab
