#include "ui/show_window.h"

namespace pesolab {

void ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace pesolab
