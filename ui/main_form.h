// The main window: the display, the two institution labels and the 74 keys.
#pragma once

#include <QWidget>
#include <string_view>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "ui/display_label.h"
#include "ui/key_button.h"
#include "ui/qt_platform.h"
#include "ui/text_catalog.h"

namespace pesolab {

class TCredito;
class TAtent;

class TPesolabForm001 : public QWidget {
  Q_OBJECT

 public:
  TPesolabForm001(const TextCatalog& texts, char decimalMark);

  // The windows the flow keys lead to; created after this one.
  void ConnectWindows(TCredito& credito, TAtent& atent);

  const Calculator& calculator() const { return calculator_; }
  QLabel& display() { return *display_; }

  void Button15Click();  // "Massa Molar"
  void Button17Click();  // "mg < >  mmol"
  void Button46Click();  // "mmol < > mg"
  void Button18Click();  // "Limpar"
  void Button19Click();  // "Créditos"
  void Button14Click();  // "Saída"

 protected:
  // The application's main window: closing it ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateLabels(const TextCatalog& texts);
  void CreateKeys();
  void BindKeys();
  KeyButton& Key(std::string_view control) const;
  void PressKey(std::string_view control);
  void Press(const CalculatorKey& key);
  void ShowFault(const QString& text);

  DisplayLabel* display_;
  QtPlatform platform_;
  Calculator calculator_;
  TCredito* credito_ = nullptr;
  TAtent* atent_ = nullptr;
};

// Makes a window visible, in front and active.
void ShowWindow(QWidget& window);

}  // namespace pesolab
