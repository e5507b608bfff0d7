// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace pesolab {

void KeyButton::ShowPressedFor(int ms) {
  if (isDown()) {
    return;
  }
  setDown(true);
  pressedLook_ = true;
  const unsigned look = ++looks_;
  QTimer::singleShot(ms, this, [this, look] {
    if (look == looks_) {
      EndPressedLook();
    }
  });
}

void KeyButton::EndPressedLook() {
  if (pressedLook_) {
    pressedLook_ = false;
    setDown(false);
  }
}

void KeyButton::focusInEvent(QFocusEvent* event) {
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  QPushButton::focusInEvent(event);
}

void KeyButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  constexpr int kFrameWidth = 2;
  constexpr int kInset = 3;  // inside the button's own border
  QPainter painter(this);
  QPen pen(QColor(0, 0, 128), kFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int half = kFrameWidth / 2;
  painter.drawRect(rect().adjusted(kInset + half, kInset + half, -kInset - half, -kInset - half));
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
  EndPressedLook();
  QPushButton::mousePressEvent(event);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  // Otherwise Escape would only lift the look instead of reaching the window.
  EndPressedLook();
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
