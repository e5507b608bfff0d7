// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core holds Latin-1 text; a QString is UTF-16. These only
// hand text/'s conversions the QString's own units, so the rules (one '?'
// for each character beyond Latin-1) are text/'s, as everywhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/utf16.h"

namespace pesolab {

inline QString ToQString(std::string_view latin1) {
  const std::u16string utf16 = Latin1ToUtf16(latin1);
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

// A character outside Latin-1 (a surrogate pair counts as one) becomes '?',
// which no number parse accepts, so typed text never smuggles in a look-alike.
inline std::string ToLatin1(const QString& text) {
  return Utf16ToLatin1(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())),
                       '?');
}

}  // namespace pesolab
