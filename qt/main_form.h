// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the display, the two institution labels and the keys,
// drawn with Qt around the toolkit-free MainWindowController, which gets
// the clicks, the keyboard and the display's menu and says what to draw.
// "Créditos" and "Saída" hide the window and ask for the next one by a signal.
#pragma once

#include <QHash>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "frontend/main_window.h"
#include "frontend/result_history.h"
#include "qt/display_label.h"
#include "qt/key_button.h"
#include "qt/pending_line.h"
#include "qt/qt_platform.h"
#include "qt/text_catalog.h"

namespace pesolab {

class TPesolabForm001 : public QWidget, private MainWindowHost {
  Q_OBJECT

 public:
  TPesolabForm001(const TextCatalog& texts, char decimalMark);

  const Calculator& calculator() const { return controller_.calculator(); }
  QLabel& display() { return *display_; }

  // Copies the display's text to the clipboard.
  void CopyDisplay() { controller_.CopyDisplay(); }
  // Keys the clipboard's formula whole, or says why not.
  void PasteFormula() { controller_.PasteFormula(); }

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
  void ShowDisplayMenu(const QPoint& place);

  void Beep() override;
  void ShowKeyPressed(const CalculatorKey& key, int milliseconds) override;
  void ShowPendingLine(std::string_view pending, std::string_view note, bool typing) override;
  void ShowRefusal(std::string_view text) override;
  void ShowFault(std::string_view text) override;
  void WriteClipboard(std::string_view utf8) override;
  std::optional<std::string> ReadClipboard() override;
  bool Has(MainAction action) const override;
  void Open(MainAction action) override;
  void RunFlow(FlowAction action) override;
  void ResultShown(const ResultRow& row) override;

  DisplayLabel* display_;
  PendingLine* pendingLine_ = nullptr;
  QtPlatform platform_;
  MainWindowController controller_;
  QHash<const CalculatorKey*, KeyButton*> buttons_;
};

}  // namespace pesolab
