// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/display_label.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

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

void DisplayLabel::ShowEnd(bool showEnd) {
  if (showEnd != showEnd_) {
    showEnd_ = showEnd;
    update();
  }
}

void DisplayLabel::paintEvent(QPaintEvent* event) {
  const QRect room = contentsRect();
  // A text with blanks breaks into lines as a label's does; only a run of
  // characters without blanks is wider than the box on its one line.
  if (!showEnd_ || text().contains(QLatin1Char(' ')) ||
      fontMetrics().horizontalAdvance(text()) <= room.width()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  painter.drawText(room, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text());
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
