#include "ui/text_catalog.h"

#include <QFile>
#include <QStringList>

namespace pesolab {

TextCatalog TextCatalog::Parse(const QString& content) {
  TextCatalog catalog;
  const QStringList lines = content.split(QLatin1Char('\n'));
  for (const QString& rawLine : lines) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) {
      continue;
    }
    const QString key = line.left(equals).trimmed();
    if (!key.isEmpty()) {
      catalog.texts_.insert(key, line.mid(equals + 1).trimmed());
    }
  }
  return catalog;
}

TextCatalog TextCatalog::FromResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return TextCatalog{};
  }
  return Parse(QString::fromUtf8(file.readAll()));
}

}  // namespace pesolab
