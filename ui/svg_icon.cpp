#include "ui/svg_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace pesolab {

QIcon SvgIcon(const QString& resourcePath) {
  QSvgRenderer renderer(resourcePath);
  QIcon icon;
  if (!renderer.isValid()) {
    return icon;
  }
  // Drawn once per size here rather than by the icon engine plugin, which a
  // distribution may leave out.
  for (const int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace pesolab
