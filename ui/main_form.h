// The main window: the display, the two institution labels and the keys.
// "Créditos" and "Saída" hide it and ask for the next window by a signal.
// Beside the clicks it takes the keyboard: a typed formula presses the same
// keys (without taking the focus), Backspace takes back the last key, Escape
// is "Limpar", Ctrl+C copies the display, Ctrl+V types the clipboard and
// Ctrl+H asks for the history, Ctrl+L for the lab.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"
#include "ui/display_label.h"
#include "ui/key_button.h"
#include "ui/qt_platform.h"
#include "ui/text_catalog.h"

namespace pesolab {

class TPesolabForm001 : public QWidget {
  Q_OBJECT

 public:
  TPesolabForm001(const TextCatalog& texts, char decimalMark);

  const Calculator& calculator() const { return calculator_; }
  QLabel& display() { return *display_; }

  // Copies the display's text to the clipboard.
  void CopyDisplay();
  // Types the clipboard's text.
  void PasteFormula();

  void Button15Click();  // "Massa Molar"
  void Button17Click();  // "mg < >  mmol"
  void Button46Click();  // "mmol < > mg"
  void Button18Click();  // "Limpar"
  void Button19Click();  // "Créditos"
  void Button14Click();  // "Saída"

 signals:
  void creditsRequested();  // the window has hidden itself
  void exitRequested();     // the window has hidden itself
  void historyRequested();  // Ctrl+H or the display's menu
  void labRequested();      // Ctrl+L or the display's menu: "Laboratório"
  // A note over a result has opened: the row for the history, without its time.
  void resultShown(const pesolab::ResultRow& row);
  // A typed key changed nothing; QApplication::beep has sounded.
  void beeped();

 protected:
  // The application's main window: closing it ends the program.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateDisplay();
  void CreateKeys();
  void Press(const CalculatorKey& key);
  // Runs one key's work as the event loop does a click's: a fault shows the
  // fault box, nothing escapes.
  TypedResult Run(const std::function<TypedResult()>& work);
  // Answers a key the keyboard reached: a beep, or its key shown pressed.
  void Answer(const TypedResult& result);
  void ShowPressed(const CalculatorKey* key);
  bool TypeText(const QString& text);
  void ShowDisplayMenu(const QPoint& place);
  void AnnounceResult(const ResultRow& row);
  void ShowFault(const QString& text);

  DisplayLabel* display_;
  QtPlatform platform_;
  ResultWatch watch_;
  Calculator calculator_;
  TypedInput input_;
  QHash<const CalculatorKey*, KeyButton*> buttons_;
};

}  // namespace pesolab
