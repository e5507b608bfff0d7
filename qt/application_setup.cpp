// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/application_setup.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include "frontend/window_layouts.h"
#include "qt/fonts.h"
#include "qt/form_builder.h"

namespace pesolab {
namespace {

// The toolkit's style with the hint delay of the layouts, and a key's face
// drawn once per look: the style caches a face by size and palette, but every
// widget's palette is its own, so each of the 74 keys drew its own face on the
// first paint. Here a face is kept by what it is drawn from (state, size,
// colours) and drawn the same way: the style draws into a picture of the
// key's size, which is put where the key is, as the style's own cache does.
class ProgramStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) {
      return kHintDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || button == nullptr || option->rect.isEmpty() ||
        painter->deviceTransform().type() > QTransform::TxTranslate ||
        painter->worldTransform().type() > QTransform::TxTranslate) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString key = FaceKey(*button, ratio);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
      face = QPixmap(option->rect.size() * ratio);
      face.setDevicePixelRatio(ratio);
      face.fill(Qt::transparent);
      QStyleOptionButton atOrigin = *button;
      atOrigin.rect.moveTo(0, 0);
      QPainter facePainter(&face);
      QProxyStyle::drawPrimitive(element, &atOrigin, &facePainter, widget);
      facePainter.end();
      QPixmapCache::insert(key, face);
    }
    painter->drawPixmap(option->rect.topLeft(), face);
  }

 private:
  // Each number as two UTF-16 units: a short key, cheap to make and to hash.
  static QString FaceKey(const QStyleOptionButton& button, qreal ratio) {
    QString key = QStringLiteral("pesolab-key-face:");
    const auto add = [&key](quint32 value) {
      key += QChar(char16_t(value >> 16));
      key += QChar(char16_t(value & 0xffffU));
    };
    add(quint32(button.state));
    add(quint32(button.features));
    add(quint32(button.direction));
    add(quint32(button.rect.width()));
    add(quint32(button.rect.height()));
    add(quint32(qRound(ratio * 100)));
    const QPalette::ColorGroup group = button.palette.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      add(button.palette.color(group, static_cast<QPalette::ColorRole>(role)).rgba());
    }
    return key;
  }
};

}  // namespace

void ConfigureApplication(QApplication& application) {
  // Hidden windows and the notice window's close must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(IconFromData(kApplicationIcon));
  // Ties the windows to the menu entry and its icon: the Wayland app id is
  // the entry's name; on X11 the window class is the program's file name,
  // the entry's StartupWMClass.
  QGuiApplication::setDesktopFileName(QStringLiteral(PESOLAB_APP_ID));

  // The application takes ownership of the style.
  application.setStyle(new ProgramStyle);
  // The boxes and everything in them; after the style, whose change resets
  // the fonts given to classes.
  QApplication::setFont(BoxFont(), "QMessageBox");
  QApplication::setFont(BoxFont(), "pesolab::InputBox");
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, ToQColor(kHintBackground));
  tips.setColor(QPalette::ToolTipText, ToQColor(kHintText));
  tips.setColor(QPalette::Window, ToQColor(kHintBackground));
  tips.setColor(QPalette::WindowText, ToQColor(kHintText));
  QToolTip::setPalette(tips);
}

}  // namespace pesolab
