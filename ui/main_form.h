// The main window: the display, the two institution labels and the keys.
// "Créditos" and "Saída" hide it and ask for the next window by a signal.
#pragma once

#include <QWidget>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "ui/display_label.h"
#include "ui/qt_platform.h"
#include "ui/text_catalog.h"

namespace pesolab {

class TPesolabForm001 : public QWidget {
  Q_OBJECT

 public:
  TPesolabForm001(const TextCatalog& texts, char decimalMark);

  const Calculator& calculator() const { return calculator_; }
  QLabel& display() { return *display_; }

  void Button15Click();  // "Massa Molar"
  void Button17Click();  // "mg < >  mmol"
  void Button46Click();  // "mmol < > mg"
  void Button18Click();  // "Limpar"
  void Button19Click();  // "Créditos"
  void Button14Click();  // "Saída"

 signals:
  void creditsRequested();  // the window has hidden itself
  void exitRequested();     // the window has hidden itself

 protected:
  // The application's main window: closing it ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateDisplay();
  void CreateKeys();
  void Press(const CalculatorKey& key);
  void ShowFault(const QString& text);

  DisplayLabel* display_;
  QtPlatform platform_;
  Calculator calculator_;
};

}  // namespace pesolab
