// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the display that shows what is typed but not keyed yet (a
// letter waiting for its small letter, a formula collected until Enter) and
// why a typed character was refused. It sits in the gap between the display
// and the first row of keys and is hidden when it has nothing to show, so
// the window looks as it always did.
#pragma once

#include <QLabel>
#include <string_view>

namespace pesolab {

class PendingLine : public QLabel {
  Q_OBJECT

 public:
  // Placed under the display, in PendingLineBox.
  explicit PendingLine(QWidget& window);

  // UTF-8 texts; the pending text goes first, the note shows when there is
  // no pending text. Both empty: hidden.
  void Show(std::string_view pending, std::string_view note);
};

}  // namespace pesolab
