// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/latin1.h"

namespace pesolab {

QString ToQString(std::string_view latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string ToLatin1(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() <= 0xFF) {
      result.push_back(static_cast<char>(c.unicode()));
      continue;
    }
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    }
    result.push_back('?');
  }
  return result;
}

}  // namespace pesolab
