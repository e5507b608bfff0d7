// SPDX-License-Identifier: GPL-3.0-or-later
// What the application as a whole sets before its windows exist: its icon,
// the menu entry it belongs to, the boxes' font, the tooltip look and delay,
// and that only the main window's close ends it.
#pragma once

#include <QApplication>

namespace pesolab {

void ConfigureApplication(QApplication& application);

}  // namespace pesolab
