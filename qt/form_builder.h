// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the windows' layout data into Qt widgets: the same steps for the
// main, credits and notice windows.
#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "frontend/window_layouts.h"
#include "qt/key_button.h"
#include "qt/text_catalog.h"

namespace pesolab {

QColor ToQColor(Rgb colour);

// A picture the layouts name by its file under data/, compiled in as a resource.
QIcon IconFromData(std::string_view file);

// Object name, title, a fixed frame with system menu and close box and no
// maximize box, size, place, background, window font and text colour, icon;
// the window stays hidden.
void ApplyWindowLayout(QWidget& window, const WindowLayout& layout);

// The window's labels in their order, each sized to its text; the texts and
// hints the layout leaves to the distributor come from the catalog.
void AddLabels(QWidget& window, const WindowLayout& layout, const TextCatalog& texts);

// One key at its box; Enter clicks it as Space does.
KeyButton& AddKey(QWidget& window, const KeyLayout& layout);

}  // namespace pesolab
