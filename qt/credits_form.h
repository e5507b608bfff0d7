// SPDX-License-Identifier: GPL-3.0-or-later
// The credits window: the makers' names and addresses, and "OK", which hides
// it and asks by a signal for its move in the window flow, as the layout
// gives it (back to the main window).
#pragma once

#include <QWidget>

#include "frontend/window_layouts.h"
#include "qt/text_catalog.h"

namespace pesolab {

class TCredito : public QWidget {
  Q_OBJECT

 public:
  explicit TCredito(const TextCatalog& texts);

  void Button1Click();  // "OK"

 signals:
  // A key's move, from the layout ("OK": back to the main window); the
  // window has hidden itself.
  void flowRequested(pesolab::FlowAction action);
  void backRequested();  // the move back to the main window

 protected:
  // A close through the frame goes back, as "OK" does.
  void closeEvent(QCloseEvent* event) override;
  // Escape too.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Move(FlowAction action);
};

}  // namespace pesolab
