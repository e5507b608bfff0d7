#include "ui/display_label.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace pesolab {

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

DisplayLabel::~DisplayLabel() {
  EndDrag();
}

void DisplayLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !dragging_) {
    dragging_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
  }
  event->accept();
}

void DisplayLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    EndDrag();
  }
  event->accept();
}

void DisplayLabel::hideEvent(QHideEvent* event) {
  EndDrag();
  QLabel::hideEvent(event);
}

void DisplayLabel::EndDrag() {
  if (dragging_) {
    dragging_ = false;
    QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace pesolab
