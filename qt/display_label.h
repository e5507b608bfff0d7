// SPDX-License-Identifier: GPL-3.0-or-later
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

  // While typing, a formula wider than the box shows its end, where the
  // typing goes on; otherwise its start, cut at the right edge. The text is
  // the same either way: only what part of it is seen changes.
  void ShowEnd(bool showEnd);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void EndDrag();

  bool dragging_ = false;
  bool showEnd_ = false;
};

}  // namespace pesolab
