// SPDX-License-Identifier: GPL-3.0-or-later
// Window and application icons drawn from our SVG sources, so they stay
// sharp on a screen scaled by 2 or more.
#pragma once

#include <QIcon>
#include <QString>

namespace pesolab {

// The picture at resourcePath drawn at the sizes a window frame, a task
// bar and a scaled screen ask for; an empty icon when it cannot be read.
QIcon SvgIcon(const QString& resourcePath);

}  // namespace pesolab
