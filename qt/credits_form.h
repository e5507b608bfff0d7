// SPDX-License-Identifier: GPL-3.0-or-later
// The credits window: the makers' names and addresses, and "OK", which hides
// it and asks by a signal to go back.
#pragma once

#include <QWidget>

#include "qt/text_catalog.h"

namespace pesolab {

class TCredito : public QWidget {
  Q_OBJECT

 public:
  explicit TCredito(const TextCatalog& texts);

  void Button1Click();  // "OK"

 signals:
  void backRequested();

 protected:
  // A close through the frame goes back, as "OK" does.
  void closeEvent(QCloseEvent* event) override;
  // Escape too.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pesolab
