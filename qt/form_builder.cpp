// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/form_builder.h"

#include <QPalette>

#include "qt/fonts.h"
#include "qt/qt_text.h"
#include "qt/svg_icon.h"

namespace pesolab {
namespace {

QLabel* AddLabel(QWidget& window, const LabelLayout& layout, const QString& text,
                 const QString& hint) {
  auto* label = new QLabel(&window);
  label->setObjectName(ToQString(layout.control));
  label->setTextFormat(Qt::PlainText);
  label->setFont(MakeFont(layout.font));
  if (layout.colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(*layout.colour));
    label->setPalette(palette);
  }
  label->setText(text);
  label->setToolTip(hint);
  label->adjustSize();
  // Centred on the box the layout was drawn for, top unchanged.
  const int left = layout.storedWidth > 0
                       ? layout.place.x + (layout.storedWidth - label->width()) / 2
                       : layout.place.x;
  label->move(left, layout.place.y);
  return label;
}

}  // namespace

QColor ToQColor(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}

QIcon IconFromData(std::string_view file) {
  return SvgIcon(QStringLiteral(":/") + ToQString(file));
}

void ApplyWindowLayout(QWidget& window, const WindowLayout& layout) {
  window.setObjectName(ToQString(layout.control));
  window.setWindowTitle(ToQString(layout.caption));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (layout.minimizeButton) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  window.setWindowFlags(flags);
  window.setFixedSize(layout.clientSize.width, layout.clientSize.height);
  // For a top-level window Qt's position is the frame's outer corner.
  window.move(layout.outerPlace.x, layout.outerPlace.y);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, layout.background ? ToQColor(*layout.background)
                                                       : palette.color(QPalette::Button));
  if (layout.textColour) {
    palette.setColor(QPalette::WindowText, ToQColor(*layout.textColour));
  }
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setWindowIcon(IconFromData(layout.icon));
  window.setFont(MakeFont(layout.font));
}

void AddLabels(QWidget& window, const WindowLayout& layout, const TextCatalog& texts) {
  for (const LabelLayout& label : layout.labels) {
    const QString text = label.text.empty()
                             ? texts.Text(QString::fromStdString(DistributorTextKey(layout, label)))
                             : ToQString(label.text);
    const QString hint = label.hinted
                             ? texts.Text(QString::fromStdString(DistributorHintKey(layout, label)))
                             : QString();
    AddLabel(window, label, text, hint);
  }
}

KeyButton& AddKey(QWidget& window, const KeyLayout& layout) {
  auto* key = new KeyButton(ToQString(layout.caption), &window);
  key->setObjectName(ToQString(layout.control));
  key->setFont(MakeFont(layout.font));
  if (layout.colour) {
    QPalette palette = key->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(*layout.colour));
    key->setPalette(palette);
  }
  key->setToolTip(ToQString(layout.hint));
  key->setAccessibleName(ToQString(layout.spokenName.empty() ? layout.caption : layout.spokenName));
  key->setGeometry(layout.box.left, layout.box.top, layout.box.width, layout.box.height);
  key->setAutoDefault(false);
  return *key;
}

}  // namespace pesolab
