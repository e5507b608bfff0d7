// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/history_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "qt/key_button.h"
#include "qt/qt_text.h"

namespace pesolab {
namespace {

// A table whose Ctrl+C copies whole selected rows, not the current cell, and
// whose first Down goes to the newest row, the last.
class HistoryTable : public QTableWidget {
 public:
  HistoryTable(HistoryWindow& window)
      : QTableWidget(0, static_cast<int>(std::size(kResultColumns)), &window), window_(window) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      window_.CopySelection();
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
        selectionModel()->selectedRows().isEmpty() && rowCount() > 0) {
      selectRow(rowCount() - 1);
      event->accept();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }

 private:
  HistoryWindow& window_;
};

QTableWidgetItem* Cell(std::string_view latin1) {
  auto* item = new QTableWidgetItem(ToQString(latin1));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

HistoryWindow::HistoryWindow(ResultHistory& rows)
    : history_(rows), table_(new HistoryTable(*this)), clear_(new KeyButton(this)) {
  setObjectName(QStringLiteral("Historico"));
  setWindowTitle(QStringLiteral("Histórico"));
  setWindowFlags(Qt::Window);
  resize(520, 300);

  table_->setObjectName(QStringLiteral("HistoryTable"));
  QStringList headings;
  for (const std::string_view heading : kResultColumns) {
    headings << ToQString(heading);
  }
  table_->setHorizontalHeaderLabels(headings);
  table_->setAccessibleName(QStringLiteral("Resultados"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setVisible(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Each column as wide as its heading and its cells, at any scale; the
  // window as wide as the columns, within the screen.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  clear_->setObjectName(QStringLiteral("HistoryClear"));
  clear_->setText(QStringLiteral("Limpar"));
  clear_->setAutoDefault(false);
  connect(clear_, &QPushButton::clicked, this, &HistoryWindow::Clear);
  // Enter or a double click on a row takes its formula to the lab.
  connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
    if (row >= 0 && static_cast<std::size_t>(row) < history_.rows().size()) {
      emit formulaChosen(ToQString(history_.rows()[static_cast<std::size_t>(row)].formula));
    }
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(clear_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  setTabOrder(table_, clear_);
  table_->setFocus();

  for (const ResultRow& row : history_.rows()) {
    AppendRow(row);
  }
  FitColumns();
}

void HistoryWindow::FitColumns() {
  QHeaderView& header = *table_->horizontalHeader();
  header.resizeSections(QHeaderView::ResizeToContents);
  int columns = 0;
  for (int section = 0; section < header.count(); ++section) {
    columns += std::max(header.sectionSize(section), header.sectionSizeHint(section));
  }
  // The same at every scale (the window scales as a whole); a few pixels
  // spare, for the header's own edge.
  constexpr int kSpare = 4;
  const QMargins margins = layout()->contentsMargins();
  const int wanted = columns + 2 * table_->frameWidth() + margins.left() + margins.right() +
                     table_->verticalScrollBar()->sizeHint().width() + kSpare;
  resize(std::max(width(), wanted), height());
}

void HistoryWindow::Record(ResultHistory& rows, ResultRow row) {
  row.time = ToLatin1(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  rows.Add(std::move(row));
}

void HistoryWindow::Add(ResultRow row) {
  const bool completes = row.completesLast && table_->rowCount() > 0;
  if (!completes && history_.rows().size() == ResultHistory::kMaxRows) {
    table_->removeRow(0);
  }
  Record(history_, std::move(row));
  if (completes) {
    FillRow(table_->rowCount() - 1, history_.rows().back());
  } else {
    AppendRow(history_.rows().back());
  }
  FitColumns();
}

void HistoryWindow::AppendRow(const ResultRow& row) {
  const int at = table_->rowCount();
  table_->insertRow(at);
  FillRow(at, row);
  table_->scrollToBottom();
}

void HistoryWindow::FillRow(int at, const ResultRow& row) {
  int column = 0;
  for (const std::string_view text : Columns(row)) {
    table_->setItem(at, column++, Cell(text));
  }
}

void HistoryWindow::CopySelection() {
  std::vector<int> selected;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    selected.push_back(index.row());
  }
  std::sort(selected.begin(), selected.end());
  std::vector<const ResultRow*> rows;
  for (const int row : selected) {
    rows.push_back(&history_.rows()[static_cast<std::size_t>(row)]);
  }
  if (!rows.empty()) {
    QApplication::clipboard()->setText(ToQString(TabSeparated(rows)));
  }
}

void HistoryWindow::Clear() {
  // One row goes without a question; more are asked about, "Cancelar" first.
  if (history_.rows().size() > 1) {
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Apagar as %1 linhas do histórico?").arg(history_.rows().size()),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    ask.button(QMessageBox::Ok)->setText(QStringLiteral("Apagar"));
    ask.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    ask.setDefaultButton(QMessageBox::Cancel);
    if (ask.exec() != QMessageBox::Ok) {
      return;
    }
  }
  history_.Clear();
  table_->setRowCount(0);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HistoryWindow::showEvent(QShowEvent* event) {
  FitColumns();
  QWidget::showEvent(event);
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Left();
}

}  // namespace pesolab
