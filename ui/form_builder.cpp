#include "ui/form_builder.h"

#include <QIcon>
#include <QPalette>

namespace pesolab {

void ApplyWindowLayout(QWidget& window, const WindowLayout& layout) {
  window.setObjectName(QString::fromLatin1(layout.control));
  window.setWindowTitle(QString::fromUtf8(layout.caption));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (layout.minimizeButton) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  window.setWindowFlags(flags);
  window.setFixedSize(layout.clientSize);
  // For a top-level window Qt's position is the frame's outer corner.
  window.move(layout.outerPosition);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, layout.background.value_or(palette.color(QPalette::Button)));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setWindowIcon(QIcon(QString::fromLatin1(layout.icon)));
}

QLabel* AddLabel(QWidget& window, const LabelLayout& layout, const QString& text,
                 const QString& hint) {
  auto* label = new QLabel(&window);
  label->setObjectName(QString::fromLatin1(layout.control));
  label->setTextFormat(Qt::PlainText);
  label->setFont(MakeFont(layout.font));
  if (layout.colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *layout.colour);
    label->setPalette(palette);
  }
  label->setText(text);
  label->setToolTip(hint);
  label->move(layout.left, layout.top);
  label->adjustSize();
  return label;
}

KeyButton* AddKey(QWidget& window, const KeyLayout& layout, const QString& caption,
                  std::optional<QColor> colour, const QString& hint) {
  auto* key = new KeyButton(caption, &window);
  key->setObjectName(QString::fromLatin1(layout.control));
  key->setFont(MakeFont(layout.font));
  if (colour) {
    QPalette palette = key->palette();
    palette.setColor(QPalette::ButtonText, *colour);
    key->setPalette(palette);
  }
  key->setToolTip(hint);
  key->setAccessibleName(caption);
  key->setGeometry(layout.left, layout.top, layout.width, layout.height);
  key->setAutoDefault(false);
  return key;
}

}  // namespace pesolab
