// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a distributor replaces without touching code (the makers' names,
// addresses, date), read from one "key = value" file compiled in as a resource.
#pragma once

#include <QHash>
#include <QString>

namespace pesolab {

inline constexpr char kTextCatalogResource[] = ":/pesolab-texts.txt";

class TextCatalog {
 public:
  // As DistributorTexts::Parse (frontend/distributor_texts.h) reads them.
  static TextCatalog Parse(const QString& content);
  // An unreadable resource gives an empty catalog: the labels stay blank.
  static TextCatalog FromResource(const QString& path = QString::fromLatin1(kTextCatalogResource));

  // The empty text for a key the file does not hold.
  QString Text(const QString& key) const { return texts_.value(key); }
  bool Has(const QString& key) const { return texts_.contains(key); }

 private:
  QHash<QString, QString> texts_;
};

}  // namespace pesolab
