// SPDX-License-Identifier: GPL-3.0-or-later
// "Histórico": a window of our own beside the main window with a row for
// each result shown. It shows rows kept elsewhere (they are collected before
// the window exists) and follows them once created. Rows can be selected and
// copied as tab-separated lines; "Limpar" empties them; Escape closes it;
// Enter or a double click on a row opens the lab with the row's formula.
// Nothing is written to disk.
#pragma once

#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "frontend/result_history.h"

namespace pesolab {

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the rows already in rows; rows must outlive the window.
  explicit HistoryWindow(ResultHistory& rows);

  // Adds row to rows, stamped with the time now, dropping the oldest when full.
  static void Record(ResultHistory& rows, ResultRow row);

  // Records row and shows it.
  void Add(ResultRow row);

  const ResultHistory& history() const { return history_; }
  QTableWidget& table() { return *table_; }

  // Copies the selected rows to the clipboard, oldest first.
  void CopySelection();

 signals:
  // The window was closed (Escape or its frame): the main window takes over.
  void Left();
  // A row was activated (Enter or a double click): its formula, for the lab.
  void formulaChosen(const QString& formula);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The columns measured again with the look the window is shown in.
  void showEvent(QShowEvent* event) override;

 private:
  void Clear();
  void AppendRow(const ResultRow& row);
  void FillRow(int at, const ResultRow& row);
  // Every column as wide as its heading and cells, the window as wide as they are.
  void FitColumns();

  ResultHistory& history_;
  QTableWidget* table_;
  QPushButton* clear_;
};

}  // namespace pesolab
