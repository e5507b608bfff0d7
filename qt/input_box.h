// SPDX-License-Identifier: GPL-3.0-or-later
// The modal one-line input box: a caption, a prompt, an edit line and OK and
// Cancel. The edit line takes at most as many characters as the calculator
// keeps, so what the user sees is what is parsed.
#pragma once

#include <QDialog>
#include <QString>

#include "frontend/window_layouts.h"

class QLabel;
class QLineEdit;

namespace pesolab {

class InputBox : public QDialog {
  Q_OBJECT

 public:
  InputBox(QWidget* parent, const QString& caption, const QString& prompt,
           const QString& defaultText);

  // The edited text on OK, the default text on Cancel or a close.
  static QString Ask(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& defaultText);

 private:
  QLineEdit* edit_;
};

}  // namespace pesolab
