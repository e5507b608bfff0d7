// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/pending_line.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <string>

#include "frontend/window_layouts.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

constexpr int kFontPixels = 12;

}  // namespace

PendingLine::PendingLine(QWidget& window) : QLabel(&window) {
  setObjectName(QStringLiteral("PendingLine"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const pesolab::Box box = PendingLineBox();  // not QFrame::Box
  setGeometry(box.left, box.top, box.width, box.height);
  QFont small = font();
  small.setPixelSize(kFontPixels);
  setFont(small);
  setAutoFillBackground(true);
  hide();
}

void PendingLine::Show(std::string_view pending, std::string_view note) {
  const bool isNote = pending.empty();
  const std::string_view text = isNote ? note : pending;
  if (text.empty()) {
    hide();
    setText({});
    return;
  }
  // Dark red on white for a refusal, black on white for what is being typed:
  // both well above 4.5:1.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, isNote ? QColor(128, 0, 0) : QColor(Qt::black));
  setPalette(colours);
  // A pasted line end or tab collected with the formula is named, not
  // obeyed: the line stays one line.
  const std::string visible = VisibleText(text);
  const QString whole = QString::fromUtf8(visible.data(), static_cast<qsizetype>(visible.size()));
  const int room = parentWidget()->width() - 2 * x();
  // A long formula shows its end, where the typing goes on.
  setText(fontMetrics().elidedText(whole, isNote ? Qt::ElideRight : Qt::ElideLeft, room - 8));
  setAccessibleName(whole);
  setToolTip(whole);
  // Only as wide as its text, so it covers no more of the keys than it must.
  setFixedWidth(std::min(sizeHint().width(), room));
  show();
  raise();
}

}  // namespace pesolab
