// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that Enter and Return click as Space does, that can show
// itself pressed for a moment without being clicked (a key the keyboard
// reached), and whose focus frame is plain to see: 2 pixels of navy inside
// its border, far above 3:1 against any light button face.
#pragma once

#include <QPushButton>

namespace pesolab {

class KeyButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

  // Looks pressed for ms milliseconds; nothing when it is already down.
  void ShowPressedFor(int ms);
  bool ShowsPressedLook() const { return pressedLook_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The focus frame shows from the start and after a click, not only after
  // a Tab: a keyboard user always sees what Enter will press.
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // A real press takes over from the look: its release must find the key down.
  void EndPressedLook();

  bool pressedLook_ = false;
  unsigned looks_ = 0;
};

}  // namespace pesolab
