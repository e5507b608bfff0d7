// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/show_window.h"

namespace pesolab {

void ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace pesolab
