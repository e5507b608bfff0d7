// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's columns at the scale the test runs at (1, and 2 in
// a second run): no heading and no cell cut, the window as wide as the
// columns.
#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "frontend/result_history.h"
#include "qt/application_setup.h"
#include "qt/history_window.h"
#include "qt/show_window.h"

namespace pesolab {

class UiHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void EveryColumnShowsItsHeadingAndCellsWhole() {
    ResultHistory rows;
    HistoryWindow window(rows);
    window.Add({.formula = "C6H12O6",
                .molarMass = "180.154799999",
                .amount = "1234.5678",
                .amountUnit = "mmol",
                .result = "222406.249999",
                .resultUnit = "mg"});
    ShowWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget& table = window.table();
    const QHeaderView& header = *table.horizontalHeader();
    for (int column = 0; column < table.columnCount(); ++column) {
      const QString heading = table.horizontalHeaderItem(column)->text();
      const int headingWidth = header.fontMetrics().horizontalAdvance(heading);
      const int cellWidth = table.fontMetrics().horizontalAdvance(table.item(0, column)->text());
      QVERIFY2(header.sectionSize(column) > std::max(headingWidth, cellWidth),
               qPrintable(QStringLiteral("%1: %2 for %3")
                              .arg(heading)
                              .arg(header.sectionSize(column))
                              .arg(std::max(headingWidth, cellWidth))));
    }
    QVERIFY2(table.horizontalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("columns %1 wide in %2")
                            .arg(header.length())
                            .arg(table.viewport()->width())));
  }
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiHistoryTest)
#include "ui_history_test.moc"
