// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the display, the two institution labels and the keys.
// "Créditos" and "Saída" hide it and ask for the next window by a signal.
// Beside the clicks it takes the keyboard: a typed formula presses the same
// keys (without taking the focus), Backspace takes back the last key, Escape
// drops what is typed but not keyed or is "Limpar", Enter after typing gives
// the molar mass (Enter and Space after a click press the focused key),
// Ctrl+C copies the display, Ctrl+V pastes a formula whole, and the display's
// menu entries have their Ctrl shortcuts (history, lab, the conversions).
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"
#include "qt/display_label.h"
#include "qt/key_button.h"
#include "qt/pending_line.h"
#include "qt/qt_platform.h"
#include "qt/text_catalog.h"

namespace pesolab {

class TPesolabForm001 : public QWidget {
  Q_OBJECT

 public:
  TPesolabForm001(const TextCatalog& texts, char decimalMark);

  const Calculator& calculator() const { return calculator_; }
  QLabel& display() { return *display_; }

  // Copies the display's text to the clipboard.
  void CopyDisplay();
  // Keys the clipboard's formula whole, or says why not.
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
  // Enter and Space on a key after typing are the keyboard's, not the key's.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateDisplay();
  void CreateKeys();
  void Press(const CalculatorKey& key);
  // Runs one key's work as the event loop does a click's: a fault shows the
  // fault box, nothing escapes.
  TypedResult Run(const std::function<TypedResult()>& work);
  // Answers a key the keyboard reached: a beep, or its key shown pressed,
  // the refusal's box, and the line under the display.
  void Answer(const TypedResult& result);
  bool TypingKeyOnKey(const QKeyEvent& event);
  void ShowPressed(const CalculatorKey* key);
  bool TypeText(const QString& text);
  void ShowDisplayMenu(const QPoint& place);
  void AnnounceResult(const ResultRow& row);
  void ShowFault(const QString& text);

  DisplayLabel* display_;
  PendingLine* pendingLine_ = nullptr;
  bool spaceTaken_ = false;  // the press of Space was typing: so is its release
  QtPlatform platform_;
  ResultWatch watch_;
  Calculator calculator_;
  TypedInput input_;
  QHash<const CalculatorKey*, KeyButton*> buttons_;
};

}  // namespace pesolab
