// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator core holds Latin-1 text; Qt holds UTF-16. These two are the
// only crossing points.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pesolab {

QString ToQString(std::string_view latin1);

// A character outside Latin-1 (a surrogate pair counts as one) becomes '?',
// which no number parse accepts, so typed text never smuggles in a look-alike.
std::string ToLatin1(const QString& text);

}  // namespace pesolab
