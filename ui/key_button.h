// A push button that Enter and Return click as Space does.
#pragma once

#include <QPushButton>

namespace pesolab {

class KeyButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pesolab
