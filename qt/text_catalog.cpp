// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/text_catalog.h"

#include <QByteArray>
#include <QFile>

#include <string_view>

#include "frontend/distributor_texts.h"

namespace pesolab {

TextCatalog TextCatalog::Parse(const QString& content) {
  TextCatalog catalog;
  const QByteArray utf8 = content.toUtf8();
  const DistributorTexts texts = DistributorTexts::Parse(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  for (const auto& [key, text] : texts.all()) {
    catalog.texts_.insert(QString::fromStdString(key), QString::fromStdString(text));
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
