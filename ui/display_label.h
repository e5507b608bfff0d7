// The main window's display: one fixed box of text that never grows. Pressing
// the mouse on it starts a drag that nothing accepts, so the pointer shows the
// no-drop shape until the button is released and nothing changes.
#pragma once

#include <QLabel>

namespace pesolab {

class DisplayLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DisplayLabel(QWidget* parent);
  ~DisplayLabel() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void EndDrag();

  bool dragging_ = false;
};

}  // namespace pesolab
