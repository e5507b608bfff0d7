// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/application_title.h"

#include <QFileInfo>

namespace pesolab {

QString ApplicationTitle(const QString& programFilePath) {
  const QString name = QFileInfo(programFilePath).completeBaseName();
  if (name.isEmpty()) {
    return name;
  }
  return name.left(1).toUpper() + name.mid(1).toLower();
}

}  // namespace pesolab
