// SPDX-License-Identifier: GPL-3.0-or-later
// The title the fault box carries: the program file's name without directory
// and extension, first letter upper case, the rest lower case.
#pragma once

#include <QString>

namespace pesolab {

QString ApplicationTitle(const QString& programFilePath);

}  // namespace pesolab
