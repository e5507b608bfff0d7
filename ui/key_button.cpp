#include "ui/key_button.h"

#include <QKeyEvent>

namespace pesolab {

void KeyButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter comes with the keypad modifier.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace pesolab
