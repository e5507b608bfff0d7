// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/fonts.h"

#include <QApplication>
#include <QStringList>

#include "qt/qt_text.h"

namespace pesolab {

QFont MakeFont(const FontSpec& wanted) {
  const FontFamilies families = FamiliesOf(wanted.face);
  QFont font;
  font.setFamilies({ToQString(families.named), ToQString(families.standIn)});
  // Lets the font matcher pick something close when neither is installed.
  font.setStyleHint(families.serif ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(wanted.pixels);
  font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
  return font;
}

QFont BoxFont() {
  QFont font = QApplication::font();
  font.setFamilies({QString::fromLatin1(kBoxFamily)});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace pesolab
