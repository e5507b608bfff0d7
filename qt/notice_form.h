// SPDX-License-Identifier: GPL-3.0-or-later
// The notice window shown on the way out; "Ciente" asks by a signal to end
// the program.
#pragma once

#include <QWidget>

#include "qt/text_catalog.h"

namespace pesolab {

class TAtent : public QWidget {
  Q_OBJECT

 public:
  explicit TAtent(const TextCatalog& texts);

  void Button1Click();  // "Ciente"

 signals:
  void exitRequested();

 protected:
  // A close through the frame ends the program, as "Ciente" does.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace pesolab
