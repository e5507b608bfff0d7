// SPDX-License-Identifier: GPL-3.0-or-later
// Showing one of the program's windows.
#pragma once

#include <QWidget>

namespace pesolab {

// Makes a window visible, in front and active.
void ShowWindow(QWidget& window);

}  // namespace pesolab
